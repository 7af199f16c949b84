/*
 * Joins a host, an engine on it and a written log, so that a test can type a line and compare
 * everything it caused as plain texts. The constructor subscribes to the engine's events, whose
 * handlers add entries through Write, and Do empties the log, runs one line and returns what was
 * gathered.
 */
#pragma once

#include "tests/events/Topic.h"

namespace events {

// An engine on the small topic, with everything that it notifies written down.
struct Rig {
    Rig() {
        Note(engine.Error, "Error");
        Note(engine.AtomsCleared, "AtomsCleared");
        Note(engine.AtomsExtracted, "AtomsExtracted");
        Note(engine.AtomsLoaded, "AtomsLoaded");
        Note(engine.AtomsSaved, "AtomsSaved");
        Note(engine.CompoundsCleared, "CompoundsCleared");
        Note(engine.CompoundsLoaded, "CompoundsLoaded");
        Note(engine.CompoundsSaved, "CompoundsSaved");
        Note(engine.LinksCleared, "LinksCleared");
        Note(engine.LinksLoaded, "LinksLoaded");
        Note(engine.MembersCleared, "MembersCleared");
        Note(engine.MembersLoaded, "MembersLoaded");
        Note(engine.SpaceChanged, "SpaceChanged");
        Note(engine.SpaceCleared, "SpaceCleared");
        Note(engine.ShowRequestTopicSpace, "Space");
        Note(engine.ShowRequestConjugate, "Atom");
        Note(engine.ShowRequestRemarks, "Remarks");
        Note(engine.ChangeRequestComponentColor, "Color");
        Note(engine.Shutdown, "Shutdown");
        listening.On(engine.ShowRequestLink,
                     [this](const clsCompound& compound) { Write("Link:" + compound.AsString()); });
        listening.On(engine.Response, [this](const std::string& message) { Write(message); });
        // Kept apart from the log, so that expected notifications need not list progress messages.
        listening.On(engine.Progress, [this](const std::string& message) { progress.push_back(message); });
    }

    // The notifications of one line, then its boxes, with the program folder written as "~".
    Texts Do(const std::string& line) {
        log.clear();
        progress.clear();
        succeeded = engine.Interpret(line);
        // Boxes are added after the line has ended, so their place in the log does not tell when
        // they were shown.
        for (const std::string& box : host.TakeBoxes())
            Write("Box:" + box);
        return log;
    }

    void Write(const std::string& entry) {
        // Makes the expected texts independent of where the folder lies.
        log.push_back(platform::ReplaceAll(entry, host.Folder.Path(), "~"));
    }

    template <typename Source>
    void Note(Source& event, const char* name) {
        // The name is kept as a pointer and must outlive the subscription, as string literals do.
        // Texts follow it after colons: Color with Arc and an empty text becomes "Color:Arc:".
        listening.On(event, [this, name](const auto&... arguments) {
            std::string entry = name;
            (AddText(entry, arguments), ...);
            Write(entry);
        });
    }
    static void AddText(std::string& entry, const std::string& text) { entry += ':' + text; }
    static void AddText(std::string& /*entry*/, const ElementList& /*list*/) {}

    // The order matters: the engine is built on the host, and the references on the engine.
    // Destruction runs backwards, so the subscriptions end before the log that their handlers
    // write to.
    TopicHost host;
    clsFunctionality engine{host, host};
    clsSpace& space = engine.Space();
    clsAtoms& atoms = space.Atoms();
    Texts log;
    Texts progress;
    bool succeeded = false;
    platform::Subscriptions listening;
};

} // namespace events
