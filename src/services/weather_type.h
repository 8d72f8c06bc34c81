/*
 * Names the four kinds of sky to which a forecast is reduced.
 */
#pragma once

namespace perch {

enum class WeatherType { ClearSky, Cloudy, Raining, Snowing };

}  // namespace perch
