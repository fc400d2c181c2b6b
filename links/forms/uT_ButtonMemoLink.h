#pragma once
#include <QHash>
#include <QPointer>
#include <functional>

#include "StdCtrls.h"
#include "bPZ_Interface.h"
#include "cxControles.h"
#include "uT_ModalEscurecer.h"
#include "enums/TObservacaoTipo.h"

class TCustomMemo;
class Tf_PopUpListEdit;
class T_ButtonMemoLink;

// The panel a memo moves into so that its links can sit over its bottom-right corner.
class T_PanelParent : public TPanel {
    Q_OBJECT
public:
    using TPanel::TPanel;
};

// Per owner of memos (form or frame), the component "PZMemoLinkState": whether the
// links were made and the links by name.
class TMemoLinkFormState : public TObjectComponent {
    Q_OBJECT
public:
    explicit TMemoLinkFormState(TComponent *AOwner);
    static TMemoLinkFormState *De(TComponent *pOwner, bool pCriar);
    bool Pendente = false;
    bool Concluido = false;
    void Registrar(const QString &pChave, T_ButtonMemoLink *pLink);
    T_ButtonMemoLink *Obter(const QString &pChave) const;

private:
    QHash<QString, QPointer<T_ButtonMemoLink>> FInstancias;
};

// Tells a plain memo which kind of observation it holds.
class TMemoLookup : public TObjectComponent {
    Q_OBJECT
public:
    TMemoLookup(TComponent *AOwner, TObservacaoTipo pTipo);
    TObservacaoTipo GetTipo() const { return FTipo; }

private:
    TObservacaoTipo FTipo;
};

// The links of a memo: expand ("_SHOW"), search ("_SEARCH") and the multi-value
// help ("_LIST"), laid out right to left in that order.
class T_ButtonMemoLink : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    T_ButtonMemoLink(TComponent *AOwner, TCustomMemo *pMemo, const QString &pSufixo, char32_t pGlifo, const QString &pDica);
    TCustomMemo *ContentMemo() const { return FContentMemo; }
    T_PanelParent *Panel() const { return static_cast<T_PanelParent *>(FPanel.data()); }
    void setPosicao();

    static T_ButtonMemoLink *getInstanceNativo(TCustomMemo *pMemo, const QString &pSufixo);
    // The pass over the memos (and frames) owned by pComponent.
    static void CreateComponents(TComponent *pComponent);
    // The pass at once, once per owner.
    static void FinalizarComponentes(TComponent *pForm);
    // The pass 100 ms later on the GUI thread, dropped when the owner goes first.
    static void CreateComponentsTask(TComponent *pForm);
    // The search links' handler (the observation lookup), installed at start.
    static std::function<void(QObject *Sender, TComponent *pComponent)> &SearchIconClickHook();

protected:
    void AfterConstruction() override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

    QPointer<TCustomMemo> FContentMemo;
    // Held as a plain widget: the filter still sees it while it is being destroyed,
    // when it is no longer a panel.
    QPointer<QWidget> FPanel;
    int FLeftInicial = 0;
    int FLeftAdicional = 0;
};

class T_LinkShowMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    T_LinkShowMemoDB(TComponent *AOwner, TCustomMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TCustomMemo *pMemo) { return getInstanceNativo(pMemo, QStringLiteral("_SHOW")); }
    // Opens the viewer and writes its text back.
    void Expandir();
};

class T_LinkSearchMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    T_LinkSearchMemoDB(TComponent *AOwner, TCustomMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TCustomMemo *pMemo)
    {
        return getInstanceNativo(pMemo, QStringLiteral("_SEARCH"));
    }
    // The observation kind of an entity (by its table) or of a plain memo.
    static TObservacaoTipo GetType(TComponent *pComponent);
    void Pesquisar();
    int WidthEyeIcon = 0;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};

class T_LinkListMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    T_LinkListMemoDB(TComponent *AOwner, TCustomMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TCustomMemo *pMemo) { return getInstanceNativo(pMemo, QStringLiteral("_LIST")); }
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }

protected:
    void enterEvent(QEnterEvent *AEvent) override;
    void leaveEvent(QEvent *AEvent) override;

private:
    Tf_PopUpListEdit *FPopUp = nullptr;
};

// The small window that explains how to type several search values.
class Tf_PopUpListEdit : public TForm {
    Q_OBJECT
public:
    explicit Tf_PopUpListEdit(TComponent *AOwner);
    static QString Texto();
};

// The large viewer of a memo's text.
class Tf_ShowMemoContent : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_ShowMemoContent(TComponent *AOwner);
    TMemo *memo_main = nullptr;
    void SetTipoObs(TObservacaoTipo pTipo) { FTipoObs = pTipo; }
    void FormShow(QObject *Sender) override;

private:
    T_LinkSearchMemoDB *FLabelSearchDB = nullptr;
    TObservacaoTipo FTipoObs = ObsTp_Geral;
};
