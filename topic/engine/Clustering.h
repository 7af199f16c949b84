#pragma once

#include <string_view>

#include "topic/engine/clsTopic.h"

// Iterated attraction: each step draws two members at random and, if they form a pair, moves both a third
// of the way towards each other. A run lets messages run before every step, ends early when the engine's
// IterationEnabled is cleared, and shows its state at a checkpoint every 10,000 steps and at its limit.
namespace topic {

class clsFunctionality;

// The step of a pair on the circle, the short way round.
void AttractRadially(clsAtom& a, clsAtom& b);

// The step of a pair in space: `a` moves, then `b` towards its new place.
void AttractInSpace(clsAtom& a, clsAtom& b);

// Each checkpoint saves and plots the members. Without members, or without a topic, the steps still count.
void ClusterRadially(clsFunctionality& engine, const TopicRef& topic, std::string_view maxKiloIters);

// Saves nothing. Without members, or with an unusable limit, it ends without its closing response.
void ClusterInSpace(clsFunctionality& engine, const TopicRef& topic, std::string_view maxKiloIters);

// Puts each member at a random degree and a random place in space, then saves and plots them.
void Scatter(clsFunctionality& engine, const TopicRef& topic);

} // namespace topic
