/*
 * Reads, writes and runs the calls that content hangs on an event. Reading resolves
 * "Type.Operation" to an operation or a settable field and settles where its value comes from: an
 * argument stored with the call, or the one that the event carries. Running looks the member up
 * again on the target's actual type and passes the value as an untyped pointer, so the codec
 * settled in reading has to match.
 */
#include "engine/scene/scene_event.h"

#include "engine/base/depth_guard.h"
#include "engine/base/suggest.h"

namespace quorvel {
namespace {

/// A type may describe one name twice: without a parameter, and then with one.
const OperationInfo* FindOverload(const Description& description, std::string_view name, const Codec* parameter) {
  // Codecs are compared by address. The search runs from the back, so of two equal entries the one
  // described last wins.
  const auto found = std::find_if(description.operations.rbegin(), description.operations.rend(),
                                  [&](auto& each) { return each.name == name && each.parameter == parameter; });
  return found != description.operations.rend() ? &*found : nullptr;
}

}  // namespace

void SceneCalls::Call::Read(const Json& json, Reader& reader, const Codec* carried) {
  Reader::RequireOnly(json, "a call", {"target", "call", "argument"});
  std::string name;
  if (!reader.ReadMember(name, json, "call") || !json.Find("target"))
    throw Error("a call needs \"target\" and \"call\"");
  const size_t dot = name.rfind('.');
  if (dot == name.npos) throw Error("expected \"Type.Operation\", found \"{}\"", name);

  type = &TypeInfo::Find(name.substr(0, dot));
  const std::string_view wanted = std::string_view(name).substr(dot + 1);
  const Description& description = type->Described();
  // Without a fixed argument, the overload that takes the event's own value comes first, then the
  // one without a parameter. An event that carries a float picks Set(float) over Set(), but makes
  // do with Set() if there is no Set(float).
  const OperationInfo* operation = json.Find("argument") ? nullptr : FindOverload(description, wanted, carried);
  if (!operation && !json.Find("argument")) operation = FindOverload(description, wanted, nullptr);
  if (!operation) operation = description.FindOperation(wanted);
  if (operation) {
    // The view comes from the description, because `wanted` points into the local `name` and would
    // dangle once this returns.
    member = operation->name;
    parameter = operation->parameter;
  } else if (const FieldInfo* field = description.FindField(wanted); field && field->role != FieldInfo::Role::Reading) {
    member = field->name;
    parameter = field->codec;
  } else {
    std::vector<std::string_view> names = description.FieldNames();
    for (const OperationInfo& each : description.operations) names.push_back(each.name);
    throw Error("{} has no operation \"{}\"{}", type->name, wanted, DidYouMean(wanted, names));
  }

  reader.At("target", [&] { target = reader.ReadReference(*json.Find("target"), type->GetKind()); });
  // Past these checks, a call without its own argument either has no parameter or takes exactly
  // the event's codec. Invoke relies on this when it passes `carried` on untyped.
  if (const Json* fixed = json.Find("argument")) {
    if (!parameter) throw Error("{} takes no argument", name);
    argument = std::shared_ptr<void>(parameter->create(), parameter->destroy);
    reader.At("argument", [&] { parameter->read(argument.get(), *fixed, reader); });
  } else if (parameter && parameter != carried) {
    throw Error("{} needs an \"argument\" ({})", name, parameter->name());
  }
}

void SceneCalls::Call::Invoke(const void* carried) const {
  Object* object = target.GetObject();
  if (!object) return;
  const void* value = argument ? argument.get() : carried;
  Guarded(*object, [&] {
    const Description& description = object->Type().Described();
    const OperationInfo* operation = FindOverload(description, member, parameter);
    const FieldInfo* field = operation ? nullptr : description.FindField(member);
    if (operation) return operation->Call(object, value);
    if (!field || field->codec != parameter) throw Error("{}.{} cannot be called on this", type->name, member);
    field->Edit(object, [&](void* to) { parameter->copy(to, value); });
  });
}

void SceneCalls::Read(const Json& json, Reader& reader, const Codec* carried) {
  const std::vector<Json>& items = json.Items();
  calls_.assign(items.size(), {});
  for (size_t i = 0; i < items.size(); ++i) reader.At(i, [&] { calls_[i].Read(items[i], reader, carried); });
}

Json SceneCalls::Write(Dialect dialect) const {
  Json json = Json::Array();
  for (const Call& call : calls_) {
    Json item = Json::Object();
    item.Add("target", detail::WriteReference(call.target.GetObject(), dialect));
    item.Add("call", fmt::format("{}.{}", call.type->name, call.member));
    if (call.argument) item.Add("argument", call.parameter->write(call.argument.get(), dialect));
    json.Add(std::move(item));
  }
  return json;
}

void SceneCalls::Visit(HandleVisitor visitor) {
  for (Call& call : calls_) {
    visitor(call.target);
    if (!call.argument || !call.parameter->visit) continue;
    // Copies of the event share the argument, so the visitor, which may change handles, gets a
    // private copy. Changing it in place would change the other copies' calls too.
    std::shared_ptr<void> own(call.parameter->create(), call.parameter->destroy);
    call.parameter->copy(own.get(), call.argument.get());
    call.parameter->visit(own.get(), visitor);
    call.argument = std::move(own);
  }
}

void SceneCalls::Invoke(const void* carried) const {
  const DepthGuard guard("scene events");
  // A call may change this very list, so the size is read afresh each time and a copy of the call
  // is run, which also keeps its argument alive. The guard ends events that raise one another
  // endlessly.
  for (size_t i = 0; guard && i < calls_.size(); ++i) Call(calls_[i]).Invoke(carried);
}

}  // namespace quorvel
