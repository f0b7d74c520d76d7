/*
 * A browser for tests that joins its TestPlatform's Browsers while it lives. It loads pages after
 * LoadDelayMs through PostAfter, takes their links from the platform's Web table, and records
 * navigations and print dialogs.
 */
#include <algorithm>

#include "platform/test/test_platform.h"

namespace platform::test {

FakeBrowser::FakeBrowser(TestPlatform& platform) : platform_(platform) {
  platform_.Browsers.push_back(this);
}

FakeBrowser::~FakeBrowser() {
  *alive_ = false;
  std::erase(platform_.Browsers, this);
}

void FakeBrowser::Navigate(const std::string& url) {
  Navigations.push_back(url);
  Load(url, true);
}

bool FakeBrowser::GoBack() {
  // The current page is History.back(), so going back needs two entries; the earlier page is
  // reloaded without being pushed again.
  if (History.size() < 2) return false;
  History.pop_back();
  Load(History.back(), false);
  return true;
}

void FakeBrowser::Load(const std::string& url, bool addToHistory) {
  // A later Navigate or GoBack raises generation_, so this load then returns without effect; once
  // the browser is destroyed, alive expires and the task leaves it untouched.
  int generation = ++generation_;
  std::weak_ptr<bool> alive = alive_;
  platform_.PostAfter(platform_.LoadDelayMs, [this, alive, generation, url, addToHistory] {
    if (alive.expired() || generation != generation_) return;
    location_ = url;
    if (addToHistory) History.push_back(url);
    auto page = platform_.Web.find(url);
    // A page missing from Web, or one marked as not existing, loads with no links.
    Links = page != platform_.Web.end() && page->second.Exists ? page->second.Links
                                                               : std::vector<std::string>{};
    if (DocumentComplete) DocumentComplete(url);
  });
}

std::string FakeBrowser::LocationURL() { return location_; }

int FakeBrowser::LinkCount() { return static_cast<int>(Links.size()); }

std::optional<std::string> FakeBrowser::Link(int n) {
  if (n < 0 || n >= LinkCount()) return std::nullopt;
  return Links[n];
}

bool FakeBrowser::SetLink(int n, const std::string& href) {
  if (n < 0 || n >= LinkCount()) return false;
  Links[n] = href;
  return true;
}

std::optional<std::uint32_t> FakeBrowser::QueryPrintStatus(std::string& error) {
  if (!PrintStatus) error = "The print status could not be queried.";
  return PrintStatus;
}

bool FakeBrowser::Print(std::string& error) {
  ++PrintDialogs;
  if (PrintError) {
    error = *PrintError;
    return false;
  }
  return true;
}

}  // namespace platform::test
