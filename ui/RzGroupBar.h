#pragma once
#include "RzCtrls.h"

// The Raize group bar: a column of groups, each a caption bar that opens to a
// list of items. In exclusive mode opening one group closes the others.

class TRzGroupBar;

class TRzGroup : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TRzGroup(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);
    bool Opened() const { return FOpened; }
    void SetOpened(bool AValue);
    int OpenedHeight() const { return FOpenedHeight; }
    void SetOpenedHeight(int AValue);
    int CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(int AValue);
    TFont &CaptionFont() { FAparenciaPendente = true; return FCaptionFont; }
    const TFont &CaptionFont() const { return FCaptionFont; }
    TColor CaptionColor = clBtnShadow;
    bool CaptionColorDefault = true;
    TColor CaptionHotColor = clWindowText;
    int CaptionImageIndex = -1;
    bool ColorDefault = true;
    TColor SelectionColor = clBtnFace;

    void AddItem(const QString &ACaption);
    int ItemCount() const { return FItens.size(); }
    QString Item(int AIndex) const { return FItens.at(AIndex); }
    std::function<void(QObject *Sender, int Index)> OnItemClick;
    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;

protected:
    void paintEvent(QPaintEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;

private:
    friend class TRzGroupBar;
    void Redimensionar();
    QString FCaption;
    bool FOpened = true;
    int FOpenedHeight = 100;
    int FCaptionHeight = 21;
    TFont FCaptionFont;
    QStringList FItens;
    TRzGroupBar *FBarra = nullptr;
};

class TRzGroupBar : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TRzGroupBar(TComponent *AOwner, QWidget *AParent = nullptr);
    int GroupBorderSize = 8;
    bool ExclusiveMode = false;
    void AddGroup(TRzGroup *AGroup);
    int GroupCount() const { return FGroups.size(); }
    TRzGroup *Groups(int AIndex) const { return FGroups.at(AIndex); }
    // Lays the groups out one under the other.
    void Reposicionar();

private:
    friend class TRzGroup;
    void GrupoAberto(TRzGroup *AGroup);
    QList<TRzGroup *> FGroups;
};
