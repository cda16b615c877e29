// A form for the adapters' and the fake platform's tests: any design, and every event it receives
// written down as a line of text ("KeyDown 37 shift", "MouseUp 2 1 -5,300", ...).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace kovarine::test {

class RecordingForm : public platform::FormHandlers {
 public:
  explicit RecordingForm(platform::FormDesign formDesign) : design(std::move(formDesign)) {}

  platform::FormDesign Design() const override { return design; }
  bool Load(platform::FormHost& formHost) override {
    host = &formHost;
    events.push_back("Load");
    return onLoad ? onLoad(formHost) : true;
  }
  void Resize() override { events.push_back("Resize"); }
  void ScaleChanged() override { events.push_back("ScaleChanged"); }
  void MonitorsChanged() override { events.push_back("MonitorsChanged"); }
  void KeyDown(int key, platform::Modifiers modifiers) override {
    events.push_back("KeyDown " + std::to_string(key) + Text(modifiers));
    if (onKeyDown) onKeyDown(key);
  }
  void KeyUp(int key, platform::Modifiers modifiers) override {
    events.push_back("KeyUp " + std::to_string(key) + Text(modifiers));
  }
  void MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) override {
    events.push_back(Mouse("MouseDown", control, button, modifiers, x, y));
  }
  void MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) override {
    events.push_back(Mouse("MouseUp", control, button, modifiers, x, y));
  }
  void MouseMove(int control, int buttons, platform::Modifiers modifiers, int x, int y) override {
    events.push_back(Mouse("MouseMove", control, buttons, modifiers, x, y));
  }
  void DoubleClick(int control) override { events.push_back("DoubleClick " + std::to_string(control)); }
  void Timer() override { events.push_back("Timer"); }
  void Paint(int control) override {
    events.push_back("Paint " + std::to_string(control));
    if (onPaint) onPaint(control);
  }
  void Unload() override {
    events.push_back("Unload");
    if (onUnload) onUnload();
  }

  // The events since the last call, and none kept.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping with an empty vector moves the lines out and leaves events empty in one step, so
    // the next Take returns only what came after this one.
    taken.swap(events);
    return taken;
  }

  platform::FormDesign design;
  platform::FormHost* host = nullptr;
  std::vector<std::string> events;
  std::function<bool(platform::FormHost&)> onLoad;
  std::function<void(int key)> onKeyDown;
  std::function<void(int control)> onPaint;
  std::function<void()> onUnload;

 private:
  // Each held modifier brings its own leading space, in the fixed order shift, ctrl, alt. With
  // none held the text is empty, so key 37 alone gives "KeyDown 37".
  static std::string Text(platform::Modifiers modifiers) {
    std::string text;
    if (modifiers.shift) text += " shift";
    if (modifiers.ctrl) text += " ctrl";
    if (modifiers.alt) text += " alt";
    return text;
  }
  // Modifiers stand between the button and the position: control 2, button 1, shift and ctrl held
  // at 10,20 gives "MouseDown 2 1 shift ctrl 10,20".
  static std::string Mouse(const char* what, int control, int button, platform::Modifiers modifiers, int x, int y) {
    return std::string(what) + " " + std::to_string(control) + " " + std::to_string(button) + Text(modifiers) + " " +
           std::to_string(x) + "," + std::to_string(y);
  }
};

// A control of a design.
inline platform::ControlDesign Control(int id, int parent, int left, int top, int width, int height,
                                       bool border = false, bool visible = true, bool keepsDrawing = true) {
  platform::ControlDesign control;
  control.id = id;
  control.parent = parent;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  control.border = border;
  control.visible = visible;
  control.keepsDrawing = keepsDrawing;
  return control;
}

}  // namespace kovarine::test
