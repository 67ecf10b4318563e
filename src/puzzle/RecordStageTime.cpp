/*
 * Closes a solved game: its time is fixed, recorded and shown.
 */
#include "puzzle/RecordStageTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"
#include "records/StageRecords.h"

void RecordStageTime::OnStateBegin() {
    Picmi& game = *_Input.Value().game;
    // The timer is ended before the time is read.
    game.endGame();
    m_seconds = game.elapsedSecs();
    // Solved changes only this local copy, so the new time is stored by the Save below.
    StageRecords records = StageRecords::Load();
    m_newBest = records.Solved(_KamonName.Value(), _StageId.Value(), m_seconds, game.hintsUsed());
    StageRecords::Save(records);
    engine::RequiredComponent<engine::Text>(_timeText, "RecordStageTime._timeText").SetText(ClockText(m_seconds));
    engine::Required(_newBestText, "RecordStageTime._newBestText").SetActive(m_newBest);
}
