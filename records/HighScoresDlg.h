// The High Scores window: one of the three tables at a time, with its games and average.
#pragma once

#include "info/Emblem.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "records/RecordsLayout.h"

class CHighScoresDlg : public CDialog {
    Q_OBJECT
public:
    explicit CHighScoresDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(int id) override;

    void OnPlayer1();
    void OnPlayer2();
    void OnCombined();

    // Fills the list and the two boxes from table `index` (0 Player 1, 1 Player 2, 2 Combined).
    void ShowTable(int index);
    // The rating image (0 best to 5) of a score in table `index`.
    static int RatingImage(int index, int score);

    CEdit m_gamesPlayedEdit;
    CEdit m_averageEdit;
    CEmblem m_emblem{kEmblemFramesReversed};
    CListCtrl m_scoreList;
    CButton m_combinedRadio;
    CImageList m_ratingImages;
    HighScoreRecords m_records{};

private:
    void FitNameColumn();
};
