/*
 * Turns the pair table or the selected topic's members into the text of a members file, and saves
 * it where a topic can later be loaded from it. The extractions build their lines first and hand
 * them to SaveMembers, which asks before it replaces a file, writes through the engine's
 * MemberFiles and words its reports with the texts it is given. FromPairs lets host messages run
 * while it works, so other commands can come in between. The topics themselves are only read.
 */
#include "topic/engine/Extraction.h"

#include <array>

#include "platform/base/Files.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr size_t NamesBetweenProgress = 100;

// Each is followed by the file's name; an empty one is not given.
struct FailureTexts {
    std::string_view Response;
    std::string_view Box;
};
struct SaveTexts {
    FailureTexts OverOldFile;
    FailureTexts AsNewFile;
    std::string_view NewFileSaved;
};

constexpr std::string_view AtomsNotSaved = "Unable to save the Atoms extracted from Paired.txt to: ";
constexpr std::string_view ResidueNotSaved = "Unable to save the residual members to: ";

constexpr SaveTexts PairsTexts{{"Unable to save the Atoms extracted from Paired.txt to ", AtomsNotSaved},
                               {AtomsNotSaved, AtomsNotSaved},
                               "Extracted Atoms saved to "};
constexpr SaveTexts SegmentTexts{{"", "Unable to save the Atoms Selected to: "},
                                 {"Unable to save the extractted members to: ", AtomsNotSaved}};
// NewFileSaved stays empty here and in SegmentTexts, so `respond` says nothing after a new file
// and only the extraction's closing response follows.
constexpr SaveTexts ResidueTexts{{ResidueNotSaved, ResidueNotSaved}, {ResidueNotSaved, ResidueNotSaved}};

struct MemberLines {
    std::string Text;
    size_t Count = 0;
};

template <typename Predicate>
MemberLines LinesWhere(const iTopic& topic, Predicate&& takes) {
    MemberLines lines;
    const AtomsRef atoms = topic.Members();
    for (const clsAtom& atom : *atoms) {
        if (takes(atom)) {
            AppendMemberLine(lines.Text, atom.Name, atom.Degree());
            ++lines.Count;
        }
    }
    return lines;
}

bool MayOverwrite(Host& host, std::string_view topicName) {
    return host.ShowBox({Concat("Overwrite the Members.txt file for Topic ", topicName, "?"), Icon::Question,
                         Buttons::YesNo, "Random distribution available", Answer::No}) == Answer::Yes;
}

// A folder that was made in vain is removed, or the next Load would take it for a topic.
bool SaveInFolder(MemberFiles& files, const std::string& fileSpec, std::string_view text) {
    // `made` stays false when MakeFolder fails, so after a failed save only a folder made by this
    // call is removed, not one that was there before.
    bool made = false;
    CarryOn([&] { made = MakeFolder(FolderOf(fileSpec)); });
    const bool saved = files.Replace(fileSpec, text);
    if (made && !saved)
        CarryOn([&] { RemovePath(FolderOf(fileSpec)); });
    return saved;
}

Extracted SaveMembers(clsFunctionality& engine, const TopicRef& parent, std::string_view name,
                      std::string_view lines, const SaveTexts& texts) {
    const std::string fileSpec = JoinPath(engine.Root().InDataFolder(PathOf(parent, name)), MembersFileName);
    const auto respond = [&](std::string_view text) {
        if (!text.empty())
            engine.CommandResponse(Concat(text, fileSpec));
    };

    // An invalid name counts as not existing: nothing is asked or written, and it falls through to
    // the AsNewFile failure texts.
    const bool existed = IsValidName(name) && engine.NewFile().FileExists(fileSpec);
    if (existed && !MayOverwrite(engine.Host(), name))
        return Extracted::Declined;
    if (IsValidName(name) && SaveInFolder(engine.Files(), fileSpec, TrimEnding(lines, CrLf))) {
        if (!existed)
            respond(texts.NewFileSaved);
        return Extracted::Saved;
    }
    const FailureTexts& failure = existed ? texts.OverOldFile : texts.AsNewFile;
    respond(failure.Response);
    engine.Host().ShowBox({Concat(failure.Box, fileSpec)});
    return Extracted::Failed;
}

// Each name of each line, in the order of the text. An empty line holds one empty name.
template <typename Visitor>
void ForEachName(std::string_view pairs, Visitor&& visit) {
    ForEachPiece(pairs, CrLf, [&](std::string_view line) {
        if (line.empty())
            visit(line);
        ForEachPiece(line, PairJoint, visit);
    });
}

} // namespace

Extracted Extraction::FromPairs(std::string_view topicName) {
    Host& host = mEngine.Host();
    const ScopedPointer busy(host, Pointer::Hourglass);
    mEngine.CommandResponse("Extracting unique members from Paired.txt...");
    host.RunMessages();
    // Emptied first, so that an extraction that ends early does not leave the text of the one
    // before as its result.
    mAtomsStringBuffer.clear();

    // The shared pointer keeps this table alive while messages run, and with it the text that
    // `known` points into, even if an import puts another table in its place.
    const std::shared_ptr<const PairTable> pairs = mEngine.Data().Pairs();
    NameIndex names;
    std::vector<int> degrees;
    size_t position = 0;
    // In a sorted file every other name is a line's first, mostly the same as two names before, and known.
    std::array<std::string_view, 2> known;
    ForEachName(pairs->Text(), [&](std::string_view name) {
        std::string_view& twoBefore = known[position % 2];
        // A new name gets the next id, counted from 0, so an id equal to degrees.size() marks a
        // first appearance, and degrees[id] stays the degree of that name. The comparison with
        // `twoBefore` only spares a lookup: if two lines pair A with B and A with C, the second A
        // is at position 2 and is skipped against known[0].
        if (!name.empty() && name != twoBefore && names.Add(name) == degrees.size())
            degrees.push_back(static_cast<int>(host.Generator().Next() * FullCircle) + 1);
        twoBefore = name;
        if (position % NamesBetweenProgress == 0) {
            mEngine.Progress(Concat("Extracting atoms... ", position));
            host.RunMessages();
        }
        ++position;
    });

    std::string lines;
    // Names go out last found first. The test comes before the decrement, so three names give the
    // ids 2, 1, 0, and no names give no pass.
    for (auto id = static_cast<NameIndex::Id>(names.Count()); id-- > 0;)
        AppendMemberLine(lines, names.Name(id), degrees[id]);
    // SaveMembers trims `lines` in the same way, so the buffer equals the text offered for saving.
    // It is set before the user can decline.
    mAtomsStringBuffer = TrimEnding(lines, CrLf);

    const Extracted outcome = SaveMembers(mEngine, nullptr, topicName, lines, PairsTexts);
    mEngine.CommandResponse(
        Concat("Extraction of member atoms complete. ", names.Count(), " members extracted."));
    return outcome;
}

Extracted Extraction::FromSegment(std::string_view topicName) {
    const ScopedPointer busy(mEngine.Host(), Pointer::Hourglass);
    MemberLines lines;
    Extracted outcome = Extracted::Failed;
    if (const TopicRef parent = mEngine.Context().Selection()) {
        mEngine.CommandResponse("Extracting selected member atoms from " + parent->Name);
        // Both ends belong to the segment: from 90 to 180, members at 90 and at 180 are taken. A
        // start above the end matches nothing.
        lines = LinesWhere(*parent, [&](const clsAtom& atom) {
            return parent->Meta.SelectStart <= atom.Degree() && atom.Degree() <= parent->Meta.SelectEnd;
        });
        outcome = SaveMembers(mEngine, parent, topicName, lines.Text, SegmentTexts);
    }
    // This is also given when nothing is selected, then with a count of 0.
    mEngine.CommandResponse(Concat("Extraction of selected member atoms for ", topicName, " complete. ",
                                   lines.Count, " members extracted."));
    return outcome;
}

Extracted Extraction::FromResidue(std::string_view topicName) {
    const ScopedPointer busy(mEngine.Host(), Pointer::Hourglass);
    const TopicRef parent = mEngine.Context().Selection();
    if (!parent)
        return Extracted::Failed;
    mEngine.CommandResponse("Extracting residual member atoms from " + parent->Name);

    NameIndex taken;
    const TopicRef* replaced = parent->Structure.Children.Item(topicName);
    for (const TopicRef& child : parent->Structure.Children) {
        // The child about to be replaced is left out, so its present members can be extracted into
        // it again. It is recognised by its address in the list, which is why the loop must take
        // references and not copies.
        if (&child == replaced || !child->Atoms)
            continue;
        for (const clsAtom& atom : *child->Atoms)
            taken.Add(atom.Name);
    }
    const MemberLines lines =
        LinesWhere(*parent, [&](const clsAtom& atom) { return !taken.Find(atom.Name); });

    const Extracted outcome = SaveMembers(mEngine, parent, topicName, lines.Text, ResidueTexts);
    mEngine.CommandResponse(
        Concat(lines.Count, " residual members of topic ", parent->Name, " extracted to topic ", topicName));
    return outcome;
}

} // namespace topic
