#pragma once
#include <QHash>
#include <QString>

#include "DBGrids.h"
#include "ExtCtrls.h"
#include "RzCtrls.h"
#include "StdCtrls.h"
#include "consulta/uTCns_ConsultaGenerica.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "uT_Modal.h"

class TAbsDataSetPaginado;
class TBasePesquisaCursor;

// The desktop search window: a filter option, a match mode or choice, a value,
// Enter to list the rows, Enter on a row to choose it, ESC to leave. Built
// once per description and kept in the cache; each showing restores the
// operator's last choice from PESQUISA.INI.
class TfCns_Generica : public TModal, public IFormConsultaGenerica {
    Q_OBJECT
public:
    // pBase: the database the search object runs on (none: the default one).
    TfCns_Generica(TComponent *pOwner, bool pPdv, bool pPaginada,
                   const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico = {}, TAbsDataBase *pBase = nullptr);
    ~TfCns_Generica() override;

    // The description's copies; set before SetLayout.
    TConsultaDef vDefinicao;
    TArrayOfConsultaColuna vColunas;
    TArrayOfConsultaFiltro vFiltros;
    bool FFiltroPadraoIni = false;
    bool FConsultaAutomatico = false;
    TFiltroPadraoCopia FFiltroPadrao;
    TArrayOfPopulaCmbBox FPopulaCmbBox;
    QHash<QString, QString> FFiltroCmbBox;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;
    bool FDestacarNegativado = false;
    bool FDestacarProdutoPrincipal = false;
    bool FDestacarMediator = false;
    bool FDestacarEmailGoogle = false;

    void SetLayout();
    void SetLayoutLazyLoad();
    void ConsultaAutomatica();
    void Pesquisar();
    void DBGridTitleClick(int pColuna);
    void CmbBox_FiltrarPorChange();

    // A line break at every 90th position, at the last blank before it when there is one.
    static QString QuebraTexto(const QString &pTexto);

    QString FiltroDataSet() const { return FFiltroDataSet; }
    void SetFiltroDataSet(const QString &v) { FFiltroDataSet = v; }
    // The statement last handed to the search object, and its bound values.
    QString SQL() const { return vSQL; }
    const TParametrosConsulta &Parametros() const { return FParametros; }
    // The settings-file section of this search ("PESQUISA_" + digest).
    QString SecaoPesquisaIni() const;
    TBasePesquisaCursor *Pesquisa() const { return FCnsConsulta; }

    // IFormConsultaGenerica
    void Montar(const TConsultaGenerica &pDescricao) override;
    void Reaproveitar(const TConsultaGenerica &pDescricao) override;
    bool ExibirModal() override;
    TAbsTransaction *ConsultaTransaction() override;
    TDataSet *ConsultaDataSet() override;
    QString FieldResult() const override { return vDefinicao.FieldResult; }

    TPanel *Panel = nullptr;
    TLabel *Lbl_FiltrarPor = nullptr;
    TComboBox *CmbBox_FiltrarPor = nullptr;
    TLabel *Lbl_TextTipoFiltro = nullptr;
    TComboBox *CmbBox_TextTipo = nullptr;
    TLabel *Lbl_ValorCampo = nullptr;
    TEdit *Ed_TextValorCampo = nullptr;
    TEdit *NumEd_IntValorCampo = nullptr;
    TLabel *Lbl_DtInicial = nullptr;
    TLabel *Lbl_DtFinal = nullptr;
    TRzMaskEdit *MskEd_DtIni = nullptr;
    TRzMaskEdit *MskEd_DtFim = nullptr;
    TRzMaskEdit *MskEd_FiltroComMascara = nullptr;
    TDBGrid *DBGrid = nullptr;
    TPanel *Pn_Legenda = nullptr;
    TPanel *Pn_EstUnificado = nullptr;
    TPanel *Pn_Negativados = nullptr;
    TPanel *Pnl_Mediator = nullptr;
    TPanel *Pnl_EmailGoogle = nullptr;

protected:
    void DoShow() override;

private:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void LimpaCampos();
    void PreencheCmbBoxTextTipo();
    void LePesquisaIni();
    void GravaPesquisaIni();
    void AplicarFiltroPadrao();
    void WmAfterShow();
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void DBGridMouseMove(const QPoint &pPosicao);
    void ReceberDescricao(const TConsultaGenerica &pDescricao);
    bool QueryComLinhas();
    void MostrarEditores(TFiltroTipo pTipo);
    QString ProximoParametro(const Variant &pValor);
    TPanel *Legenda(const char *pNome, const char *pForma, const char *pRotulo, const QString &pTexto, quint32 pCor);

    bool FPDV = false;
    bool FExecutadoSetup = false;
    QString FOrderField;
    bool FOrderDesc = false;
    QString vSQL;
    TParametrosConsulta FParametros;
    TBasePesquisaCursor *FCnsConsulta = nullptr;
    IConsultaGenerica *FCnsConsultaInterface = nullptr;
    TAbsDataSetPaginado *FDtSetPaginado = nullptr;
    QString FFiltroDataSet;
    std::function<void(TDataSet *)> FAfterOpen;
    int FOldWidth = 621;
};
