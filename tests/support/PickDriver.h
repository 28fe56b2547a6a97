/*
 * Owns a class folder and a scripted rig, and loads the folder when it is built, so every helper
 * acts on a started program.
 */
#pragma once

#include "ClassFolder.h"
#include "Listing.h"
#include "Rig.h"

#include "errors/Checked.h"

// Drives whole picks on a rig loaded with a class folder.
struct PickDriver
{
    explicit PickDriver(int maxClassNo) : folder(maxClassNo) { start(); }
    PickDriver(int maxClassNo, const QStringList &roster) : folder(maxClassNo, roster) { start(); }

    // Reads the class size from the loaded state, so it only works after start has succeeded.
    void scriptSteps(int steps)
    {
        ::scriptSteps(rig.source, rig.controller.state().classSize.value(), steps);
    }
    void pick() { ::pick(rig); }

    void pickWithSteps(int steps)
    {
        scriptSteps(steps);
        pick();
    }

    QList<int> history() const { return historyOf(rig.controller.state()); }

    ClassFolder folder;
    Rig<> rig;

private:
    void start()
    {
        // Initialization comes before load. A failed load aborts the test instead of leaving a
        // dead rig behind.
        rig.controller.initialize();
        rig.controller.load(folder.settingsPath());
        if (rig.controller.ended())
            qFatal("the class folder did not load");
    }
};
