/*
 * Connects a widget's event to a named method on another object's component. ReadFields resolves
 * the object and component and stores the method name; Registered, Run and Describe then choose
 * the same argument form: a fixed int if one was given, else the widget's state, else nothing.
 */
#include "platform/ui.h"

namespace ch {

void UiBinding::ReadFields(FieldReader& fields) {
  Ref<GameObject> object;
  fields("target", object);
  if (!object) fields.Reject("must name an object");
  fields("component", componentType_);
  Component* found = nullptr;
  // The first component with the type name wins if the object has several.
  for (const auto& c : object->components())
    if (c->typeName() == componentType_) {
      found = c.get();
      break;
    }
  if (!found) fields.Reject("names " + componentType_ + ", which '" + ObjectPath(*object) + "' does not have");
  target = found;
  fields("method", method);
  if (method.empty()) fields.Reject("must name a method");
  hasInt = fields.Optional("int", intArgument);
  fields.Optional("invert", invert);
}

bool UiBinding::Registered(bool passesState) const {
  const Component* t = target.get();
  // With no target there is nothing to check or call, so this and Run both report success.
  if (!t) return true;
  if (hasInt) return t->HasIntHandler(method);
  return passesState ? t->HasBoolHandler(method) : t->HasMethod(method);
}

bool UiBinding::Run(bool passesState, bool state) const {
  Component* t = target.get();
  if (!t) return true;
  if (hasInt) return t->Call(method, intArgument);
  // Inverting touches only the passed state; a fixed int or a call without argument ignores it.
  if (passesState) return t->Call(method, invert ? !state : state);
  return t->Call(method);
}

std::string UiBinding::Describe(bool passesState) const {
  const Component* t = target.get();
  std::string argument = hasInt ? "int" : passesState ? "bool" : "";
  return componentType_ + "." + method + "(" + argument + ")" +
         (t ? " on '" + ObjectPath(t->gameObject()) + "'" : std::string());
}

std::string UiBinding::ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

}  // namespace ch
