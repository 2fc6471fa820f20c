#pragma once

// The floor of an export that writes one JSON list: the same document built and written by the property tree alone,
// from its keys and texts made ready.

#include <string>
#include <utility>
#include <vector>

using ReadyObject = std::vector<std::pair<std::string, std::string>>;

// The members of the document's list, each with its keys and texts in order.
std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* list);

// The document of the one list, built member by member and written compactly.
std::string WriteReadyObjects(const std::vector<ReadyObject>& objects, const char* list);
