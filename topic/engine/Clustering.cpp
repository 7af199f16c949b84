#include "topic/engine/Clustering.h"

#include "platform/base/FileChannels.h"
#include "platform/base/Numbers.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr double Pull = 0.67; // of the distance; each of the two members covers half of it
constexpr int StepsPerKiloIter = 1000;
constexpr int StepsBetweenCheckpoints = 10'000;
constexpr int ScatterOffset = 400;

double ShareOf(double distance) {
    return distance * Pull / 2;
}

std::int16_t OnCircle(double degree) {
    const auto whole = Round<std::int16_t>(degree);
    return static_cast<std::int16_t>(whole < 0 ? whole + FullCircle : whole);
}

// Saves a topic's members as often as it is asked to, and tells of a failure once.
class MemberSaver {
public:
    MemberSaver(clsFunctionality& engine, TopicRef topic) : mEngine(engine), mTopic(std::move(topic)) {}

    void SaveAndPlot(Flush flush = Flush::ToDisk) {
        if (!mTopic)
            return;
        mLastFailed = !mEngine.Files().Write(*mTopic, flush);
        mUnflushed = !mLastFailed && flush == Flush::No;
        if (mLastFailed && !std::exchange(mFailed, true))
            TellFailure();
        mEngine.UI().PlotMembers(*mTopic);
    }

    // A run that Stop or a clear ended makes no last save, so the last checkpoint is what it leaves.
    void PutOnDisk() {
        if (std::exchange(mUnflushed, false))
            mLastFailed = !CarryOn([this] { FlushFile(mEngine.Root().TopicFile(*mTopic, MembersFileName)); });
    }

    // Once more, when the file does not hold what the last save was to put there: the first telling may
    // have scrolled away behind the responses that came since.
    void TellIfUnsaved() {
        if (mLastFailed)
            TellFailure();
    }

private:
    void TellFailure() {
        mEngine.CommandResponse("Unable to save the members to: " +
                                mEngine.Root().TopicFile(*mTopic, MembersFileName));
    }

    clsFunctionality& mEngine;
    TopicRef mTopic;
    bool mFailed = false;
    bool mLastFailed = false;
    bool mUnflushed = false; // the file holds the last save, which has not been put on the disk
};

// One run, from setting the iteration flag to clearing it. It holds on to all that it works with, since a
// command typed between two steps may clear the graph, reload the members or import other pairs.
class Run {
public:
    using Step = void (*)(clsAtom&, clsAtom&);

    Run(clsFunctionality& engine, const TopicRef& topic)
        : mEngine(engine), mHost(engine.Host()), mTopic(topic ? topic : std::make_shared<clsTopic>()) {}

    // Gives the number of steps made. The checkpoint is told whether it is the run's last.
    template <typename Checkpoint>
    std::int32_t Make(std::int32_t limit, Step attract, Checkpoint&& checkpoint) {
        const std::int64_t start = mTopic->Meta.Iters;
        mEngine.CommandResponse("Clustering in progress...");
        mHost.Generator().SeedFromClock();
        mEngine.Data().SetIterationEnabled(true);

        std::int32_t steps = 0;
        while (mEngine.Data().IterationEnabled() && steps < limit) {
            mHost.RunMessages();
            TryPair(attract);
            if (++steps % StepsBetweenCheckpoints == 0 || steps == limit) {
                mTopic->Meta.Iters = start + steps;
                CarryOn([&] { checkpoint(steps == limit); });
            }
        }
        mTopic->Meta.Iters = start + steps;
        mEngine.Data().SetIterationEnabled(false);
        return steps;
    }

private:
    void TryPair(Step attract) {
        if (mAtoms != mTopic->Atoms || mPairs != mEngine.Data().Pairs())
            LookUpMembers();
        if (mMembers.empty())
            return;
        const size_t a = Pick();
        const size_t b = Pick();
        if (mPairs->PairExists(mMembers[a], mMembers[b]))
            attract(*mAtoms->Item(a + 1), *mAtoms->Item(b + 1));
    }

    void LookUpMembers() {
        mAtoms = mTopic->Atoms;
        mPairs = mEngine.Data().Pairs();
        mMembers.clear();
        if (!mAtoms)
            return;
        mMembers.reserve(mAtoms->Count());
        for (const clsAtom& atom : *mAtoms)
            mMembers.push_back(mPairs->Find(atom.Name));
    }

    // Rounding gives the first and the last member half the weight of the others.
    size_t Pick() { return std::llrint(mHost.Generator().Next() * static_cast<double>(mMembers.size() - 1)); }

    clsFunctionality& mEngine;
    Host& mHost;
    TopicRef mTopic;
    AtomsRef mAtoms;
    std::shared_ptr<const PairTable> mPairs;
    std::vector<PairTable::Member> mMembers; // in the order of mAtoms
};

} // namespace

void AttractRadially(clsAtom& a, clsAtom& b) {
    clsAtom& lower = a.Degree() < b.Degree() ? a : b;
    clsAtom& upper = a.Degree() < b.Degree() ? b : a;
    const int low = lower.Degree();
    const int high = upper.Degree();
    const int arc = high - low;
    const double inwards = arc <= FullCircle / 2 ? ShareOf(arc) : -ShareOf(FullCircle - arc);
    lower.SetDegree(OnCircle(low + inwards));
    upper.SetDegree(OnCircle(high - inwards));
}

void AttractInSpace(clsAtom& a, clsAtom& b) {
    for (const auto axis : {&clsAtom::x, &clsAtom::Y, &clsAtom::Z}) {
        a.*axis = Round<std::int32_t>(a.*axis + ShareOf(static_cast<double>(b.*axis) - a.*axis));
        b.*axis = Round<std::int32_t>(b.*axis - ShareOf(static_cast<double>(b.*axis) - a.*axis));
    }
}

void ClusterRadially(clsFunctionality& engine, const TopicRef& topic, std::string_view maxKiloIters) {
    engine.Host().SetPointer(Pointer::ArrowHourglass);
    std::int32_t limit = 0;
    CarryOn([&] { limit = Round<std::int32_t>(double{ToSingle(maxKiloIters)} * StepsPerKiloIter); });

    // A checkpoint comes every few milliseconds, and the next replaces it: waiting for the disk at each would
    // slow the clustering down by half or more. What the run ends with is on the disk, though: for a cut
    // topic it is the only copy of its members.
    MemberSaver saver(engine, topic);
    const std::int32_t steps = Run(engine, topic).Make(limit, AttractRadially, [&](bool last) {
        CarryOn([&] { engine.AtomDistributionChangedRadial(topic); });
        saver.SaveAndPlot(last ? Flush::ToDisk : Flush::No);
    });
    saver.PutOnDisk();
    engine.CommandResponse(Concat("Clustering iterations completed: ", steps));
    saver.TellIfUnsaved();
    engine.Host().SetPointer(Pointer::Default);
}

void ClusterInSpace(clsFunctionality& engine, const TopicRef& topic, std::string_view maxKiloIters) {
    const auto kiloIters = TryWhole<std::int32_t>(maxKiloIters);
    const auto limit = TryRound<std::int32_t>(static_cast<double>(kiloIters.value_or(0)) * StepsPerKiloIter);
    if (!topic || !kiloIters || !limit)
        return;

    const bool lacksMembers = *limit > 0 && topic->Members()->Count() == 0;
    const std::int32_t steps = Run(engine, topic).Make(lacksMembers ? 0 : *limit, AttractInSpace, [&](bool) {
        engine.AtomDistributionChanged3D(topic);
    });
    if (!lacksMembers)
        engine.CommandResponse(Concat(steps, " 3D Clustering iterations completed"));
}

void Scatter(clsFunctionality& engine, const TopicRef& topic) {
    Required(topic)->Meta.Iters = 0;
    Random& generator = engine.Host().Generator();
    const double width = engine.UI().ScaleWidth();
    const AtomsRef atoms = topic->Members();
    for (clsAtom& atom : *atoms) {
        atom.SetDegree(static_cast<std::int16_t>(Round<std::int16_t>(generator.Next() * FullCircle) + 1));
        for (const auto axis : {&clsAtom::x, &clsAtom::Y, &clsAtom::Z}) {
            const auto across = Round<std::int16_t>(generator.Next() * width);
            atom.*axis = Round<std::int32_t>(across - width / 2 + ScatterOffset);
        }
    }
    MemberSaver(engine, topic).SaveAndPlot();
    engine.AtomDistributionChangedRadial(topic);
}

} // namespace topic
