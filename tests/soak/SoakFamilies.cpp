#include "SoakFamilies.h"

#include "programs/Assembly.h"

namespace soak {

Family family(shell::Program program)
{
    if (shell::variant(program).family == shell::Family::Drill)
        return {drillWindows(), {}};
    return {worksheetWindows(), {}};
}

} // namespace soak
