#include "tests/support/fake_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/scale.h"

#include "platform/monitor_list.h"

namespace kovarine::test {

void FakeWindow::SetPlacement(const platform::Placement& to) {
  placement = {to.left, to.top, std::max(to.width, 0), std::max(to.height, 0)};
  if (state == platform::WindowState::Normal) Follow(NormalClientSize(), false);
}

void FakeWindow::SetState(platform::WindowState to) {
  if (to == state) return;
  // Set before Follow, so that the form's Resize already reads the new state.
  state = to;
  switch (to) {
    case platform::WindowState::Normal: Follow(NormalClientSize(), true); break;
    case platform::WindowState::Minimized: Follow({0, 0}, true); break;
    case platform::WindowState::Maximized: Follow(maximizedClientSize, true); break;
  }
}

void FakeWindow::Close() {
  if (closed) return;
  closed = true;
  if (life == nullptr) return;
  life->Unload();
  life->Closed();
}

platform::Size FakeWindow::FramedSize(platform::Size client) const {
  return {platform::ScalePixels(client.width + frame.left + frame.right, placementScale),
          platform::ScalePixels(client.height + frame.top + frame.bottom, placementScale)};
}

platform::Size FakeWindow::NormalClientSize() const {
  const auto client = [&](int outer, int frameSides) {
    // The outer size goes to design pixels first, because the frame is in them: 416 at a placement
    // scale of 2 is 208, less frame sides of 8 is 200, which ScalePixels takes to the window's
    // scale. A window smaller than its frame gives 0.
    return std::max(0, platform::ScalePixels(static_cast<int>(std::lround(outer / placementScale)) - frameSides, scale));
  };
  return {client(placement.width, frame.left + frame.right), client(placement.height, frame.top + frame.bottom)};
}

void FakeWindow::Follow(platform::Size client, bool always) {
  if (client == clientSize && !always) return;
  clientSize = client;
  if (life != nullptr) {
    life->Resize();
  } else if (form != nullptr) {
    form->Resize();
  }
}

FakeFormHost::FakeFormHost(const platform::FormDesign& design, FakeServices& services, double scale)
    : services_(services), timerMilliseconds_(design.timerMilliseconds) {
  using platform::ScalePixels;
  window_.caption = design.caption;
  window_.scale = scale;
  window_.frame = platform::DesignFrame(design.frame);
  window_.clientSize = {ScalePixels(design.clientWidth, scale), ScalePixels(design.clientHeight, scale)};
  window_.placement = {0, 0, design.clientWidth + window_.frame.left + window_.frame.right,
                       design.clientHeight + window_.frame.top + window_.frame.bottom};
  for (const platform::ControlDesign& control : design.controls) {
    auto picture = std::make_unique<FakePicture>(
        ScalePixels(control.left, scale), ScalePixels(control.top, scale), ScalePixels(control.width, scale),
        ScalePixels(control.height, scale), control.border ? ScalePixels(2, scale) : 0, control.keepsDrawing, scale);
    picture->SetVisible(control.visible);
    if (!control.visible) picture->NeverShown();
    controls_[control.id] = std::move(picture);
  }
}

bool FakeFormHost::LoadForm(platform::FormHandlers& form) {
  window_.form = &form;
  life_.emplace(form, window_, services_.life, timerMilliseconds_,
                platform::FormLife::TimerHooks{[this](int milliseconds) {
                                                 designTimer_ = services_.timers.CreateTimer([this, milliseconds] {
                                                   designTimer_->Start(milliseconds);
                                                   life_->Tick();
                                                 });
                                                 designTimer_->Start(milliseconds);
                                                 return true;
                                               },
                                               [this] { designTimer_->Stop(); }});
  window_.life = &*life_;
  return life_->Load(*this);
}

void FakeFormHost::ChangeScale(double scale, platform::FormHandlers& form) {
  const double from = window_.scale;
  // Rescales the current pixels, not the design's, so rounding carries over: 101 from scale 1.25
  // to 1.5 is 121.2, kept as 121.
  const auto rescaled = [&](int pixels) { return static_cast<int>(std::lround(pixels / from * scale)); };
  window_.clientSize = {rescaled(window_.clientSize.width), rescaled(window_.clientSize.height)};
  window_.scale = scale;
  for (auto& [id, picture] : controls_) picture->ChangeScale(from, scale);
  form.ScaleChanged();
  form.Resize();
}

platform::PictureControl& FakeFormHost::control(int id) { return *controls_.at(id); }

void FakeFormHost::PaintRequest(int id) {
  FakePicture& picture = *controls_.at(id);
  if (!picture.keepsDrawing() && window_.form != nullptr) {
    picture.painting = true;
    window_.form->Paint(id);
    picture.painting = false;
  }
  picture.Show();
}

platform::Services& FakeFormHost::services() { return services_; }

void FakeServices::ShowMessage(std::string_view text, platform::MessageIcon icon) {
  messages.push_back({std::string(text), icon});
  if (onMessage) onMessage();
}

std::optional<int> FakeServices::ShowPopupMenu(const std::vector<platform::MenuItem>& items) {
  menusShown.push_back(items);
  menuPlaces.push_back(nullptr);
  // Runs before menuChoice is read, so it can still set the answer for this menu.
  if (onMenu) onMenu();
  return menuChoice;
}

std::optional<int> FakeServices::ShowPopupMenuAt(const std::vector<platform::MenuItem>& items,
                                                 platform::PictureControl& control) {
  menusShown.push_back(items);
  menuPlaces.push_back(&control);
  if (onMenu) onMenu();
  return menuChoice;
}

void FakeServices::RunModal(platform::FormHandlers& dialog) {
  ++modalRuns;
  FakeFormHost host(dialog.Design(), *this, dialogScale);
  // A refused Load ends the run here: neither onModal nor Unload runs.
  if (!host.LoadForm(dialog)) return;
  if (onModal) onModal(dialog, host);
  host.fakeWindow().Close();  // closing the dialog any other way
}

void FakeServices::OpenHelpDocument(std::string_view path, std::function<void()> failed) {
  helpDocumentsOpened.emplace_back(path);
  if (helpOpenSucceeds) return;
  openFailures_.Add(std::move(failed));
}

std::vector<platform::Monitor> FakeServices::Monitors() { return platform::MonitorList(monitors); }

const platform::MenuItem* FindMenuItem(const std::vector<platform::MenuItem>& items, std::string_view caption) {
  for (const platform::MenuItem& item : items) {
    // An item is compared before its submenu and the first match wins; the result points into the
    // caller's menu.
    if (item.caption == caption) return &item;
    if (const auto* inner = FindMenuItem(item.submenu, caption)) return inner;
  }
  return nullptr;
}

}  // namespace kovarine::test
