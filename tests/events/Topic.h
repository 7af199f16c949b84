#pragma once

#include <gmock/gmock.h>

#include "events/engine/clsFunctionality.h"
#include "platform/base/Text.h"
#include "tests/support/Mischief.h"
#include "tests/support/RecordingHost.h"

namespace events {

using Texts = std::vector<std::string>;

inline const std::string TopicAtoms = "Data/A1/Atoms.txt";
inline const std::string TopicCompounds = "Data/A1/Compounds.txt";
inline const std::string TopicMembers = "Data/A1/Members.txt";
inline const std::string DataLinks = "Data/Links.txt";

// A desktop that was started on a small topic, in which Bob has no links.
struct TopicHost : support::RecordingHost {
    TopicHost() {
        Arguments = Put(TopicMembers, {"Ann\t10", "Bob\t20", "Cy\t30"});
        Put(DataLinks, {"Ann\tx\ty", "Cy\ty", "Dee\tz"});
    }

    std::string Put(const std::string& name, const Texts& lines) const {
        return Folder.Write(name, support::Lines(lines));
    }

    // As an earlier extraction left them.
    void PutExtracted() const {
        Put(TopicAtoms, {"-500\t-400\t0\tAnn\tx\ty", "", "500\t400\t0\tCy\ty"});
        Put(TopicCompounds, {"x\t0", "y\t0\t2"});
    }

    // Damages one of the four files, or removes it.
    void Spoil(support::Mischief& mischief) {
        const std::string name =
            Texts{TopicAtoms, TopicCompounds, TopicMembers, DataLinks}[mischief.Below(4)];
        if (mischief.Below(15) == 0)
            Folder.Remove(name);
        else
            Folder.Write(name, mischief.Mangle(Folder.Read(name)));
    }

    // Cancels so many of the dialogs to come.
    void CancelDialogs(size_t count) { DialogChoices.resize(count); }
};

// Any line but Subsume, whose length is each test's own choice.
inline std::string AnyLine(support::Mischief& mischief) {
    return mischief.Line(
        "Init|Rem|Clear|Show|Show Atom|Show Link|Show Space|Load|Load Members|Load Atoms|Load Links|Load "
        "Compounds|"
        "Extract|Legend|Field|List|Arc|Setup|Set|Set Clear|Shell|Stop|Exit|Help|Nonsense",
        "Atom|Link|Atoms|Members|Red|0|1|2|3|Color");
}

} // namespace events
