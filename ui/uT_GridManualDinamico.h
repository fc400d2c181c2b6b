#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "StdCtrls.h"
#include "TBase.h"
#include "TControl.h"
#include "Variant.h"

class QWidget;
class TAbsQuery;
class TAbsField;
class TGridManualDinamico;

// Rows shown as panels ("cards") in a container of a form: the screen fills each
// panel through two events, and a "+" panel after the last one brings more.

enum TTipoConsulta { TpCns_Limpar, TpCns_Adicionar };
enum TTipoAtualizacao { TpAt_Criar, TpAt_Atualizar };

// The per-panel store the screen's handlers keep row data in (an ID, a flag).
class T_GridLayoutDinamicoPropriedades : public TComponent {
public:
    using TComponent::TComponent;
    void SetDados(const QString &pChave, const Variant &pValor) { FDados.insert(pChave, pValor); }
    // Null for a key never stored.
    Variant getDados(const QString &pChave) const { return FDados.value(pChave, Variant::Null()); }

private:
    QHash<QString, Variant> FDados;
};

// What both panel grids share: where panels go in their container and how the
// container scrolls.
class T_GridPaineis {
public:
    T_GridPaineis() = delete;
    // The widget panels are placed in: a scroll box's content (made when missing), else the container.
    static QWidget *Hospedeiro(QWidget *pContainer);
    static QString NomeContainer(QWidget *pContainer);
    // c panels that fit share the container's width less 60 pixels; unchanged when none fits.
    static int LarguraAjustada(int pLarguraContainer, int pPanelWidth);
    // The position after a panel placed at (pLeft, pTop).
    static void Avancar(TAlign pAlign, bool pLinhaUnica, int pLarguraContainer, int pPanelWidth, int pPanelHeight,
                        int &pLeft, int &pTop);
    // Re-lays the aligned panels and lets a scroll box's content grow to hold them.
    static void AjustarConteudo(QWidget *pContainer);
    static void RolarPara(QWidget *pContainer, int pPosicao);  // -1: to the end
    static int PosicaoRolagem(QWidget *pContainer);
    // The "+" panel and its button.
    static TPanel *CriarPainelPaginacao(TComponent *pOwner, QWidget *pContainer, TAlign pAlign, TButton *&pBotao);
};

class TGridManualDinamico : public TBase {
public:
    using TIncrementoObjeto = std::function<void(TGridManualDinamico *pGridManual, QWidget *pControl, TAbsQuery *pDtSrc)>;
    using TIncrementoDados = std::function<void(TGridManualDinamico *pGridManual, QWidget *pControl, TAbsQuery *pDtSrc,
                                                const QString &pTagField)>;

    // The owner must be a form ("Owner tem que ser o form").
    TGridManualDinamico(TComponent *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridManualDinamico() override;

    QWidget *MainParent() const { return FMainParent; }
    void SetMainParent(QWidget *pValue) { FMainParent = pValue; }
    QString SQLText() const { return FSQLText; }
    void SetSQLText(const QString &pValue) { FSQLText = pValue; }
    bool Paginacao() const { return FPaginacao; }
    void SetPaginacao(bool pValue) { FPaginacao = pValue; }
    int Range() const { return FRange; }
    void SetRange(int pValue) { FRange = pValue; }
    int PanelHeight() const { return FPanelHeight; }
    void SetPanelHeight(int pValue) { FPanelHeight = pValue; }
    int PanelWidth() const { return FPanelWidth; }
    void SetPanelWidth(int pValue) { FPanelWidth = pValue; }
    TAlign PanelAlign() const { return FPanelAlign; }
    void SetPanelAlign(TAlign pValue) { FPanelAlign = pValue; }
    bool LinhaUnica() const { return FLinhaUnica; }
    void SetLinhaUnica(bool pValue) { FLinhaUnica = pValue; }
    QString TagField() const { return FTagField; }
    void SetTagField(const QString &pValue) { FTagField = pValue; }
    TTipoAtualizacao Atualizacao() const { return FAtualizacao; }
    // Changing the mode always destroys the panels.
    void SetAtualizacao(TTipoAtualizacao pTipo);
    QList<TPanel *> ObjectList() const;
    TPanel *PanelAtual() const { return FPanelAtual; }
    TPanel *PanelPaginacao() const { return FPanelPaginacao; }
    TButton *ButtonPaginacao() const { return FButtonPaginacao; }
    TAbsQuery *Query() const { return FQuery; }

    TIncrementoObjeto IncrementoObjeto;
    TIncrementoDados IncrementoDados;

    // Creates the "+" panel when missing and records the current panel width.
    void Instanciar();
    virtual void Consultar(TTipoConsulta pTipo);
    void Limpar();
    void Excluir();
    bool EmptyDataSet() const;
    int RecordCount() const;
    // The query's field of that name (the current row's).
    TAbsField *CampoConsulta(const QString &pFieldName);
    QString GetCompName(int pTag, const QString &pCompName) const;
    // The text run for the current page: FIRST/SKIP after the first SELECT when paging.
    QString SQLPaginado() const;

    // The store of the panel holding pSender; "Dados não encontrado!" when none.
    static void SetDados(QWidget *pSender, const QString &pChave, const Variant &pValor);
    static Variant getDados(QWidget *pSender, const QString &pChave);

private:
    static TComponent *ValidarOwner(TComponent *AOwner);
    TPanel *CriarPainel();
    void AvancarPosicao();
    TForm *Form() const;

    QPointer<QWidget> FMainParent;
    QString FSQLText;
    TAbsQuery *FQuery = nullptr;
    bool FPaginacao = false;
    int FRange = 50;
    int FRangeCount = 0;
    int FPanelHeight = 100;
    int FPanelWidth = 0;
    int FPanelWidthOriginal = 0;
    TAlign FPanelAlign = alTop;
    bool FLinhaUnica = false;
    int FTopPanel = 0;
    int FLeftPanel = 0;
    int FContador = 0;
    TPanel *FPanelAtual = nullptr;
    QList<QPointer<TPanel>> FObjectList;
    QPointer<TPanel> FPanelPaginacao;
    QPointer<TButton> FButtonPaginacao;
    QString FTagField = QStringLiteral("ID");
    TTipoAtualizacao FAtualizacao = TpAt_Criar;
};
