/*
 * Registers the component type and keeps one journal shared by every probe, created on first use;
 * the constructor makes Ping callable by name.
 */
#include "Probe.h"

namespace ch::test {

CH_REGISTER_COMPONENT(Probe);

std::vector<std::string>& Probe::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

Probe::Probe() { RegisterInvoke("Ping", &Probe::Ping); }

void Probe::ReadFields(FieldReader& fields) {
  fields("label", label);
  fields.Optional("peer", peer);
}

void Probe::Awake() {
  peerFoundAtAwake = static_cast<bool>(peer);
  Note("Awake");
}

void Probe::Update() {
  ++updates;
  Note("Update");
}

}  // namespace ch::test
