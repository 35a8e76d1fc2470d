#pragma once

namespace Quillon {

class Contexts;

// The hook for a cloud-save integration: nothing in the game calls it or reads its flag yet.
class SaveService {
public:
    explicit SaveService(Contexts& contexts);

    // Announces a finished cloud synchronisation of the store with a new Meta entity flagged
    // CloudSaveSyncCompleted.
    void SetCloudSaveComplete();

private:
    Contexts& _contexts;
};

} // namespace Quillon
