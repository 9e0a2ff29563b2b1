/*
 * Design owns the record, the scene, the canvas and every part that acts on them, and turns each
 * user action into calls on those parts. Program writes go straight to the record, while typed
 * keys and edits to numeric fields pass the entry check and the plausibility hint first, a refusal
 * leaving its hint in the status bar. The record's change handler is changes_, so each write
 * reaches the change handling. Activation, page switches and accepted options rerun
 * procshowtrench, procshowring and showwhat in that order.
 */
#include "design.h"

#include <algorithm>
#include <initializer_list>

#include "check_inputs.h"
#include "errors.h"
#include "number_entry.h"
#include "number_text.h"
#include "plausible_values.h"
#include "trench_fill.h"

namespace varnholt {

// Members are built in declaration order, record_ first and changes_ last, so each part is handed
// references to members already built.
Design::Design(DrawingObserver* observer)
    : trenchElevation_(record_, scene_, canvas_, observer),
      ringElevation_(record_, scene_, canvas_, observer),
      filter_(record_, scene_),
      trench_(record_, trenchElevation_),
      ring_(record_, ringElevation_, trenchElevation_, canvas_),
      pass_(record_, filter_, trench_, ring_, trenchElevation_, ringElevation_),
      changes_(record_, pass_, trench_, ring_) {
    // Set only now that changes_, the last member, exists.
    record_.setChangeHandler(&changes_);
    // The lambda keeps `this`. Design has its copy deleted and so gets no implicit move, which
    // means it never outlives its object by a copy.
    ringElevation_.setVariableSizing([this] { ring_.ringcalcvariable(); });
}

void Design::setPaneBounds(int splitterRight, int pcmainBottom) {
    canvas_.splitterRight = splitterRight;
    canvas_.pcmainBottom = pcmainBottom;
}

void Design::windowResized() {
    if (record_.flags.trenchdrawable) {
        trenchElevation_.drawbase();
        ringElevation_.drawringbase();
        trenchElevation_.blacklines();
    }
    // The ring lines are left off while the ring warning is shown.
    if (record_.flags.ringdrawable && !record_.notice(Notice::lblringwarning).visible)
        ringElevation_.ringlines();
}

namespace {
// The box around all the rectangles; the list must not be empty. Right and bottom are taken before
// left and top move, so width and height reach the farthest edge.
Rect around(std::initializer_list<Rect> rects) {
    Rect box = *rects.begin();
    for (const Rect& r : rects) {
        const int right = std::max(box.right(), r.right()),
                  bottom = std::max(box.bottom(), r.bottom());
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.width = right - box.left;
        box.height = bottom - box.top;
    }
    return box;
}
}  // namespace

bool Design::centreDrawing(int paneRight, int paneBottom) {
    // Centres the box between the pane bounds (2 px inside them) and the pane's edges. Example:
    // splitterRight 98 gives left 100; with paneRight 500 and a box 200 wide at x 50, 100 + 100 =
    // 200, a move of 150. A box 600 wide would give 0, clamped to 100.
    const auto offset = [&](const Rect& box) {
        const int left = canvas_.splitterRight + 2, top = canvas_.pcmainBottom + 2;
        return Point{std::max(left + (paneRight - left - box.width) / 2, left) - box.left,
                     std::max(top + (paneBottom - top - box.height) / 2, top) - box.top};
    };
    Point by{0, 0};
    // The trench drawing is centred when shown, otherwise the ring's.
    if (const auto& t = trenchElevation_.shapes(); t.visible) {
        by = offset(around({t.face, t.depthGrip, t.widthGrip}));
        trenchElevation_.moveBy(by.x, by.y);
    } else if (const auto& r = ringElevation_.shapes(); r.visible) {
        by = offset(around({r.ringtop, r.ringbottom, r.ringgrip}));
        ringElevation_.moveBy(by.x, by.y);
    }
    // Nothing moved, so nothing is repainted.
    if (by == Point{0, 0}) return false;
    canvas_.repaint();
    // The repaint wiped the traced lines, which windowResized traces again.
    windowResized();
    return true;
}

void Design::stepRingDiameter(bool wider) {
    if (!record_.flags.ringdrawable || !ringElevation_.shapes().visible) return;
    const Point grip{0, 0};
    // A one-unit drag of the grip, so the ring is sized exactly as a drag would size it.
    ringElevation_.gripPressed(grip);
    ringElevation_.gripMoved({wider ? 1 : -1, 0}, true);
    ringElevation_.gripReleased();
}

void Design::create(std::string today) {
    record_.flags = EngineFlags{};
    record_.outlinecolour = colours::black;
    record_.ringcolour = colours::black;
    record_.status.date = std::move(today);
}

void Design::firstShow() {
    record_.windowShown = true;
    record_.flags.ProjectModified = false;
    record_.CurrentFileName = " ";
    // Defaults for a factor of safety and a ring failure depth that are zero or empty.
    if (isZeroOrEmpty(record_.text(Field::txtFOS))) record_.place(Field::txtFOS, "1");
    const std::string& fail = record_.text(Field::txtringfail);
    if (fail == "0" || fail.empty()) record_.place(Field::txtringfail, "4");
    ringElevation_.hidering();
    trenchElevation_.hidetrench();
    filter_.checkfilter();
    canvas_.repaint();
}

void Design::activate() {
    record_.flags.solveWidth = true;
    pass_.procshowtrench();
    pass_.procshowring();
    pass_.showwhat();
}

void Design::write(Field f, std::string text) {
    record_.write(f, std::move(text));
}

void Design::enter(Field f, std::string text) {
    // Refused before the write, so the field keeps its text.
    if (const std::optional<std::string> refused = implausibleValue(f, text))
        throw ImplausibleValueError(*refused);
    record_.write(f, std::move(text));
}

bool isTypeable(Field f) {
    switch (f) {
        // These four are never typeable; every other field is typeable exactly when it is a main
        // window field.
        case Field::lbltime:
        case Field::rvdia:
        case Field::rvdepth:
        case Field::rvhalf:
            return false;
        default:
            return isMainWindowField(f);
    }
}

bool Design::type(Field f, std::string_view key) {
    if (!isTypeable(f) || key.empty()) return false;
    std::string text = record_.text(f);
    if (key == "\b") {
        // Back over the continuation bytes to the start of the last character.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty()) text.pop_back();
    } else if (isNumericField(f)) {
        // A character outside ASCII is never a digit or a point.
        const char c = key.size() == 1 ? enteredKey(f, key.front()) : '\x7f';
        if (!allowKey(f, text + c, c)) return false;
        text += c;
    } else {
        // Keys for non-numeric fields are appended unchecked.
        text += key;
    }
    typeText(f, std::move(text));
    return true;
}

bool Design::allowKey(Field f, std::string_view result, char key) {
    // Only numeric fields are filtered. The third argument is true for fields off the main window.
    if (!isNumericField(f)) return true;
    EntryCheck check = checkKey(f, record_.text(f), result, key);
    // A key is refused as soon as the value it leaves could not be kept: digits typed on only
    // take it further from the range.
    if (check.accepted)
        if (const std::optional<std::string> hint =
                implausibleValueHint(f, result, !isMainWindowField(f)))
            check = {false, *hint};
    if (!check.accepted) record_.status.tips = check.hint;
    return check.accepted;
}

void Design::typeText(Field f, std::string text) {
    record_.writeTyped(f, std::move(text));
}

bool Design::editText(Field f, std::string text) {
    if (isNumericField(f)) {
        // A shorter text that is still a partial number skips checkEnteredText, so a deletion
        // mid-number is taken, but it still meets the plausibility hint.
        const bool removed = text.size() < record_.text(f).size() && isPartialNumber(f, text);
        EntryCheck check = removed ? EntryCheck{} : checkEnteredText(f, text);
        if (check.accepted)
            if (const std::optional<std::string> hint =
                    implausibleValueHint(f, text, !isMainWindowField(f)))
                check = {false, *hint};
        if (!check.accepted) {
            record_.status.tips = check.hint;
            return false;
        }
    }
    typeText(f, std::move(text));
    return true;
}

void Design::leave(Field f) {
    // The text the sizing writes for the same tank, so that the chain this write starts
    // writes it again and stops.
    if (const std::optional<double> size = tankSizeOf(record_, f))
        record_.write(f, displayText(*size));
}

void Design::switchPage(DetailPage page) {
    // The same page again changes nothing and repaints nothing.
    if (record_.detailPage == page) return;
    record_.detailPage = page;
    record_.hide(Notice::lblbaseincluded);
    canvas_.repaint();
    pass_.procshowtrench();
    pass_.procshowring();
    pass_.showwhat();
}

void Design::recalculateBothPages() {
    pass_.procshowtrench();
    pass_.procshowring();
    record_.flags.solveWidth = true;
    pass_.showwhat();
}

void Design::optionsAccepted() {
    filter_.checkfilter();
    recalculateBothPages();
    record_.status.showOptionsOf(record_);
    takeRingFillOver();
}

void Design::optionsCancelled() {
    // Unlike optionsAccepted, this neither recalculates nor takes the ring fill over.
    filter_.checkfilter();
    record_.status.showOptionsOf(record_);
}

void Design::takeRingFillOver() {
    const bool surround = record_.checked(Check::chkringsur);
    record_.appliedRingSurround = surround;
    // Without a surround the margin in force is 0, whatever the field holds.
    record_.appliedRingMargin = surround ? record_.number(Field::txtringmargin) : 0.0;
}

bool Design::editCheckText(std::string_view key, std::string text) {
    if (!isCheckTextKey(key)) return false;
    // An unchanged text returns true without marking the project modified.
    if (record_.checkTexts.text(key) == text) return true;
    record_.checkTexts.set(key, std::move(text));
    record_.flags.ProjectModified = true;
    return true;
}

void Design::importFehTables(FehDepthTables tables) {
    record_.fehTables = std::move(tables);
    record_.flags.ProjectModified = true;
}

}  // namespace varnholt
