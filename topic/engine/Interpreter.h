#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/base/clsCommand.h"
#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Takes the pairs and the report's key column from the data folder: at the start, and after the folder was
// changed.
void LoadDataFolder(clsFunctionality& engine);

// Carries out one command line. A failure is thrown; that of a nested line ends only the nested line.
class Interpreter {
public:
    Interpreter(clsFunctionality& engine, std::string_view line);

    void Run();

private:
    void RunParameters();
    void RunWords();

    void Initialize();
    void Browse();
    void Generate();
    void Read();
    void Sort();
    void Key();
    void Residue();
    void Import();
    void Load();
    void Select();
    void Extract();
    void Randomize();
    void Magnify();
    void Cluster3D();
    void Cluster();
    void Start();
    void End();
    void Show();
    void Shell();
    void Stop();
    void Clear();
    void Save();
    void Nothing() {}
    void Help();
    void Invalid();

    void SelectByOneWord(const std::string& word);
    void SelectSegment(const std::string& start, const std::string& end);
    void SelectChild(const TopicRef& parent, std::string_view name);
    void Reselect();

    // Throws when nothing is selected.
    TopicRef Selected() const;

    double ValueOf(int word) const;
    std::int16_t IntegerOf(int word) const;

    // Of "Sort N" and "Key N"; none when the word leaves the column as it is.
    std::optional<std::int16_t> Column() const;

    clsFunctionality& mEngine;
    kit::clsCommand mLine;
};

} // namespace topic
