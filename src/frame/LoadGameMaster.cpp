/*
 * Reads the master data from CO::MASTER_FILE_NAME and puts it on the output.
 */
#include "frame/LoadGameMaster.h"

#include "const/CO.h"

void LoadGameMaster::OnCalculate() { _GameMaster.SetValue(GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME)); }
