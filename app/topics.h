#pragma once

#include <vector>

struct TopicInfo;

// The record of every worksheet topic, by its number in sheet codes.
const std::vector<const TopicInfo *> &topics();
