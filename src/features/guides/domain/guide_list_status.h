#pragma once

namespace ventora {

// Where a guide list stands with its current page.
enum class GuideListStatus { initial, loading, success, failure };

} // namespace ventora
