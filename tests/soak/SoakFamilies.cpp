#include "SoakFamilies.h"

#include "drill/DrillWorkingWindow.h"
#include "results/ResultsView.h"

namespace soak {

Family family(shell::Program program)
{
    if (shell::variant(program).family == shell::Family::Drill)
        return {[](shell::Session &s) { return drill::makeDrillWindow(s, results::makeResultsView); }, {}};
    return {shell::makeStandInWindow, {}};
}

} // namespace soak
