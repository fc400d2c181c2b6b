#pragma once
#include <QPointer>
#include <functional>

#include "TPZ_Interface.h"
#include "bPZ_Interface.h"
#include "cxControles.h"
#include "links/uT_FormularioLink.h"
#include "links/uT_TipoCadastroSimplificado.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoLookup.h"

class TDataSet;
class TRzLabel;
class TRzDBLabel;
class TRzButtonEdit;
class TRzDBButtonEdit;
class Tf_PopUpListEdit;

// What the lookup links share: they show only while one screen they may open is
// registered (a screen not built yet gets no link), and open it through the main
// window's menus, so its module check runs.
class TLinkRegistro : public TcxLabel, public TLinkIcone {
    Q_OBJECT
public:
    TLinkRegistro(TComponent *AOwner, TPosicaoLinkIcone pPosicao);
    void setVisible(bool pVisivel) override;
    // The screens the link may open; none registered hides it.
    void SetFormsPossiveis(const QStringList &pForms);
    bool Disponivel() const;
    TPosicaoLinkIcone PosicaoLinkIcone() const override { return FPosicao; }
    QWidget *ControleDecorado() const override { return FDecorado; }
    // The icon follows the control when the layout moves or resizes it.
    void SetDecorado(QWidget *pControle);
    void SetPosicao(TPosicaoLinkIcone pPosicao) { FPosicao = pPosicao; }
    // Opens pForm on record pChave when it is registered; false when nothing opened.
    static bool AbrirRegistro(const QString &pForm, int pChave, const Variant &pTipo);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    TPosicaoLinkIcone FPosicao;
    QPointer<QWidget> FDecorado;
    QStringList FForms;
};

// Beside a bound caption that shows a lookup's description: opens the record of its key.
class T_LinkDynamicLabel : public TLinkRegistro {
    Q_OBJECT
public:
    explicit T_LinkDynamicLabel(TComponent *AOwner);
    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pValor) { FDataSet = pValor; }
    QString FieldName;
    QString LookupName;
    QString TableLookup;
    TTipoLookup TipoLookup = TpLk_Generico;
    bool Entrada = false;
    bool EntradaServico = false;
    Variant ValorTipo;
    // The click: the screen and key the record resolves to, then opened.
    void Clicar();
    // The screen the current record leads to (empty for none), with its key.
    QString Resolver(int &pChave);

private:
    TDataSet *FDataSet = nullptr;
};

// Beside a button edit's caption: opens the record whose code is typed.
class T_DynamicLabel : public TLinkRegistro {
    Q_OBJECT
public:
    explicit T_DynamicLabel(TComponent *AOwner);
    QPointer<TRzLabel> LLabel;
    QPointer<TRzButtonEdit> BtnEdit;
    TRelDinamicoTipoLkp TipoLookup = RelDinTpLkp_Apuracao;
    uT_FormularioLink::TContextoTipo Contexto;
    QString FormName();
    void Clicar();
};

class T_DynamicLabelDb : public TLinkRegistro {
    Q_OBJECT
public:
    explicit T_DynamicLabelDb(TComponent *AOwner);
    QPointer<TRzDBButtonEdit> BtnEdit;
    TRelDinamicoTipoLkp TipoLookup = RelDinTpLkp_Apuracao;
    void Clicar();
};

// Beside a bound button edit: quick registration of a small code table, whose new
// key goes into the edit's field.
class T_DynamicLabelDbAdd : public TLinkRegistro {
    Q_OBJECT
public:
    explicit T_DynamicLabelDbAdd(TComponent *AOwner);
    QPointer<TRzDBButtonEdit> BtnEdit;
    TCadSimpTipoLkp TipoLookup = TpLkp_RamoAtividade;
    // A table with a form of its own (units, say): the registration run instead of
    // the code-table dialog, answering the new key or 0, and the field it goes into.
    std::function<int()> Cadastro;
    QString CampoChave;
    void Clicar();
    // Insert in the edit does what the click does: the keyboard reaches it too.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};

// The customer-analysis and tracking icons only forward the click to the screen.
class T_LinkAnalyticsLabelDB : public TcxLabel, public TLinkIcone {
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabelDB(TComponent *AOwner);
    TDataSet *DataSet = nullptr;
    QString FieldName;
    QPointer<QWidget> LLabel;
    T_AbrirAnaliseCliente AbrirAnaliseCliente;
    void Clicar();
    TPosicaoLinkIcone PosicaoLinkIcone() const override { return plAnaliseDB; }
    QWidget *ControleDecorado() const override { return LLabel; }
};

class T_LinkRastreioLabelDB : public TcxLabel, public TLinkIcone {
    Q_OBJECT
public:
    explicit T_LinkRastreioLabelDB(TComponent *AOwner);
    TDataSet *DataSet = nullptr;
    QString FieldName;
    QPointer<QWidget> LLabel;
    T_AbrirRastreio AbrirRastreio;
    TPosicaoLinkIcone PosicaoLinkIcone() const override { return plRastreio; }
    QWidget *ControleDecorado() const override { return LLabel; }
};

// Copies its caption label's text.
class T_LinkCopiaIcon : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    explicit T_LinkCopiaIcon(TComponent *AOwner);
    QPointer<QLabel> OwnerLabel;
    void Copiar();
};

// The multi-value help of a search edit (Tag 13): shown while the mouse rests on it.
class T_IconListEdit : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    explicit T_IconListEdit(TComponent *AOwner);
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }
    bool IsDBMemo = false;

protected:
    void enterEvent(QEnterEvent *AEvent) override;
    void leaveEvent(QEvent *AEvent) override;

private:
    Tf_PopUpListEdit *FPopUp = nullptr;
};

// The routines that make the button-edit links (nothing below the links calls them yet).
namespace TLinksBotaoEdit {
T_DynamicLabel *setLink(TRzLabel *pLabel, TRzButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
                        const uT_FormularioLink::TContextoTipo &pCallbacks = {},
                        const T_AbrirAnaliseCliente &pAbrirAnaliseCliente = {});
T_DynamicLabelDb *setLink(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup);
T_DynamicLabelDbAdd *setAdd(QWidget *pLabel, TRzDBButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup);
// The same icon over a registration of one's own: pModulo the table's full screen.
T_DynamicLabelDbAdd *setAdd(QWidget *pLabel, TRzDBButtonEdit *pBtnEdit, const QString &pModulo,
                            const QString &pCampoChave, const std::function<int()> &pCadastro);
}  // namespace TLinksBotaoEdit
