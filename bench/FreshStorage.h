#pragma once
#include <filesystem>

#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"

// A fresh progress store in its own folder for a benchmark's run, closed
// and let go when it ends.
struct FreshStorage {
  explicit FreshStorage(const std::filesystem::path& folder) {
    quorvel::viewFramework::progressStore::ProgressStore::close();
    runtime::Files::setStorageDirectory(folder);
  }
  ~FreshStorage() {
    quorvel::viewFramework::progressStore::ProgressStore::close();
    runtime::Files::setStorageDirectory({});
  }
  FreshStorage(const FreshStorage&) = delete;
  FreshStorage& operator=(const FreshStorage&) = delete;
};
