/*
 * Sets the detail texture's horizontal scale once, if asked, and then feeds the material a flow
 * value that grows with time: at time 10 and flow speed 0.5 it is 5.
 */
#include "pond/waterfall_helper.h"

#include "engine/render/material.h"
#include "screens/custom_layout_config.h"

namespace perch {

void WaterfallHelper::Awake() {
  if (!_settings.scaleDetail) return;
  const CustomLayoutConfig& config = CustomLayoutConfig::Get();
  for (const auto& layout : config.WaterfallColliderLayouts) {
    if (layout.Platform != config.GetPlatform()) continue;
    _material->SetTextureScale("_DetailTex", {layout.FlowLinesScale, 1});
  }
}

void WaterfallHelper::Update() {
  _material->SetFloat("_FlowSpeed", Time::Now() * _settings.flowSpeed);
}

}  // namespace perch
