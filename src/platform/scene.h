#pragma once
// The scene runtime as game code sees it: objects, components, references, sequences,
// delayed calls, time, randomness, scenes and templates, content assets and the log.
#include "platform/math.h"
#include "platform/scene/Application.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
