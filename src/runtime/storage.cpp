/*
 * Keeps save sets in memory. A request is carried out inside `submit` and `poll` only holds back
 * its notice, so the sets change before the answer arrives.
 */
#include "runtime/storage.h"

#include <utility>

namespace rt {
namespace {

SaveFiles select(const SaveFiles& from, const SaveFiles& wanted) {
  SaveFiles found;
  for (const auto& file : from)
    if (wanted.contains(file.first)) found.insert(file);
  return found;
}

}  // namespace

std::optional<SaveNotice> refusalOf(const SaveRequest& request) {
  if (!request.check) return std::nullopt;
  std::string refusal = request.check(request.files);
  if (refusal.empty()) return std::nullopt;
  return SaveNotice{.ok = false, .error = std::move(refusal)};
}

int MemoryStore::submit(SaveRequest request) {
  notices_.push_back(perform(request));
  return notices_.back().id = ++lastId_;
}

SaveNotice MemoryStore::perform(SaveRequest& request) {
  using enum SaveRequest::Kind;
  if (request.kind == load) return {.files = select(files, request.files)};
  if (request.kind == loadPrevious) return {.files = select(previous, request.files)};
  if (std::optional<SaveNotice> refusal = refusalOf(request)) return *refusal;
  if (failWrites) return {.ok = false, .error = "the store refuses writes"};
  if (request.kind == fallBack) {
    // With current set A and previous set B, A goes to `aside`, B becomes current and the previous
    // set ends up empty.
    aside.push_back(std::exchange(files, std::exchange(previous, {})));
    return {};
  }
  // Copies the whole current set, not just the files about to be replaced. Files that the request
  // does not name stay current.
  if (request.kind == save) previous = files;
  for (auto& [name, content] : request.files) files[name] = std::move(content);
  return {};
}

std::optional<SaveNotice> MemoryStore::poll() {
  // With a delay of 2, two polls return nothing and the third the notice; the next notice waits
  // anew.
  if (notices_.empty() || waited_++ < delay) return std::nullopt;
  waited_ = 0;
  SaveNotice notice = std::move(notices_.front());
  notices_.pop_front();
  return notice;
}

}  // namespace rt
