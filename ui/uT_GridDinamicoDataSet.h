#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "uT_GridManualDinamico.h"

class TDataSet;
class TDataSource;
class TField;

// The records of an open data set as panels ("cards") in a container of a form,
// in slices of Range records; a "+" panel after the last one shows the next
// slice. Panels are pooled: a new query refills those that exist.
class TGridDinamicoDataSet : public TBase {
public:
    using TIncrementoObjeto = std::function<void(QWidget *pControl, TDataSet *pDtSet)>;
    using TIncrementoDados = std::function<void(QWidget *pControl, TDataSet *pDtSet, const QString &pTagField)>;

    // The owner must be a form ("Owner tem que ser o form").
    TGridDinamicoDataSet(TComponent *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridDinamicoDataSet() override;

    TDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource *pValue) { FDataSource = pValue; }
    QWidget *MainParent() const { return FMainParent; }
    void SetMainParent(QWidget *pValue) { FMainParent = pValue; }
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
    bool PanelPorRecNo() const { return FPanelPorRecNo; }
    void SetPanelPorRecNo(bool pValue) { FPanelPorRecNo = pValue; }
    QString TagField() const { return FTagField; }
    void SetTagField(const QString &pValue) { FTagField = pValue; }
    bool Carregado() const { return FCarregado; }
    int TopPanel() const { return FTopPanel; }
    QList<TPanel *> ObjectList() const;
    TPanel *PanelPaginacao() const { return FPanelPaginacao; }
    TButton *ButtonPaginacao() const { return FButtonPaginacao; }

    TIncrementoObjeto IncrementoObjeto;
    TIncrementoDados IncrementoDados;

    void Consultar(TTipoConsulta pTipoConsulta);
    void Limpar();
    TField *Campo(const QString &pFieldName) override;
    QString GetCompName(int pTag, const QString &pCompName) const;
    // The "+" button: refuses when the next slice would leave the container's coordinate range.
    void ClicarMais();

private:
    static TComponent *ValidarOwner(TComponent *AOwner);
    TDataSet *DataSet() const;
    TPanel *CriarPainel(int pIndice);
    TPanel *PainelDe(int pIndice) const;
    int IndiceDe(TPanel *p) const;
    TForm *Form() const;

    TDataSource *FDataSource = nullptr;
    QPointer<QWidget> FMainParent;
    bool FPaginacao = true;
    int FRange = 50;
    int FRangeCount = 0;
    int FPanelHeight = 100;
    int FPanelWidth = 0;
    TAlign FPanelAlign = alTop;
    bool FPanelPorRecNo = false;
    int FTopPanel = 0;
    int FLeftPanel = 0;
    int FContador = 0;
    TPanel *FPanelAtual = nullptr;
    QList<QPointer<TPanel>> FObjectList;
    QPointer<TPanel> FPanelPaginacao;
    QPointer<TButton> FButtonPaginacao;
    QString FTagField = QStringLiteral("ID");
    bool FCarregado = false;
};
