#pragma once

namespace zestova {

class Object;
class ResSceneControler;
class ScrollView;

/// The scrolling town with its nine restaurants, which it hands to `map`.
ScrollView& AddTown(Object& canvas, ResSceneControler& map);

} // namespace zestova
