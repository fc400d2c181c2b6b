#pragma once
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include "consulta/uT_ConsultaEnum.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TBaseLegalDestino.h"
#include "enums/TEntregaTipo.h"
#include "enums/TPedidoEntregaTipoData.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TTipoDigitacao.h"
#include "enums/TTipoLayOut.h"
#include "enums/TTipoRefeicaoGourmet.h"
#include "uT_Modal.h"

// The small window in which the operator picks one line of a fixed list. Each
// typed entry point builds its list, shows it and turns the chosen line into
// its result: an enumeration's ordinal (255 on cancel), a number (-1 on cancel)
// or a text (empty on cancel). On a terminal with the new touch layout the
// list goes to the touch twin and its answer comes back unchanged.
class TfOtr_ConsultaTipo : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipo(TComponent *pOwner);

    // The 0-based line chosen, or -1 when the operator cancels. Caption and
    // items are set before.
    int Execute(int pWidth);

    QListWidget *ListBox_Principal = nullptr;

    // Whether the touch twin answers (new touch layout of the company and the
    // new touch system on); tests replace it.
    static std::function<bool()> &UsaTouchNew();

    // Shows a list: the 0-based line, or -1.
    static int Mostrar(const QString &pCaption, const QStringList &pLinhas, int pLargura);
    static constexpr quint8 kCancelado = 255;

    // Fiscal documents, products and states.
    static quint8 DocumentoFiscalEletronico();
    static quint8 NFEAquisicaoServicos();
    static quint8 NFEAquisicaoServicosC500();
    static quint8 NFEAquisicaoServicosD100();
    static quint8 NFEAquisicaoServicosD500();
    static quint8 NFEAquisicaoServicosD500D700();
    static quint8 OperacaoFinalidade(bool pPDV, const QString &pDescricaoAdicional);
    static quint8 NfInformacoesAdd();
    // The destination of a legal base: internal or interstate.
    static quint8 BaseLegalDescEspecificacaoCalc(TBaseLegalDestino pBaseLegalDestino);
    static quint8 RTCCredito();
    static QString UFSigla();
    static QString ProdutoGNRE(const QString &pUFsigla);
    // Sales, finance, parties and support.
    static quint8 TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar);
    static int TipoImpressaoRomaneio();
    static int TipoCobrancaInt();
    static quint8 CtaPagarPgtoChequeTipo();
    static int ReceitaTipo();
    static QString CnpjCPFPinpad();
    static quint8 TipoDeEndereco(bool pEntrega, bool pPrestacaoServico);
    static quint8 TipoDeEnderecoPDV(bool pCobranca);
    static quint8 FinalizacaoDeSuporte(bool pPrimeiroAtendimento);
    static quint8 FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna);
    static quint8 GrauRepasseSuporte(quint8 GrauMaximo);
    static quint8 ChamadoConclusao(bool pChamadoSugestao);
    static quint8 RequisicaoOrcamento();
    static quint8 RequisicaoTesteErro();
    // A whole text table: line k is the member of ordinal k.
    static quint8 OperacaoNotaFiscal();  // TNotaFiscalOperacao
    static quint8 NFEmissaoTipo();  // TNotaFiscalEmissao
    static quint8 NFEServicoEmissao();  // TNotaFiscalServicoEmissao
    static quint8 NFEGeraServico();  // TNFEServicoGeracao
    static quint8 TipoGeracaoNF();  // TGeracaoNF
    static quint8 TipoNotaBeneficiamento();  // TTipoNotaBenef
    static quint8 BaseLegalDescEspecificacaoCalc();  // TBaseLegalDesc_EspecCalc
    static quint8 BaseLegalDescTipo();  // TBaseLegalDescTipo
    static quint8 GNRETipo();  // TGNRETipoEmissao
    static quint8 TipoPagamento();  // TTipoPagamentoFiscal
    static quint8 MDFeFluxoNFe();  // TMDFeFluxoNFe
    static quint8 EventoEntrega();  // TEventoEntrega
    static quint8 ProdutoTipo();  // TProdutoTipo
    static quint8 StatusProduto();  // TProdutoStatus
    static quint8 ProdutoExcluir();  // TProdutoExcluir
    static quint8 TipoCadastroUnidade();  // TProdUnidCadTipo
    static quint8 ConsignacaoTipo();  // TConsignacaoTipoMovimento
    static quint8 ComodatoTipo();  // TComodatoTipoMovimento
    static quint8 PedidoCalculoTipo();  // TPedidoCalculoTipo
    static quint8 PedidoBaixa();  // TPedidoBaixaParcial
    static quint8 PedidoEntregaTipoData();  // TPedidoEntregaTipoData
    static quint8 OperacaoDevolucao();  // TTipoDevolucao
    static quint8 TipoProcessoVenda();  // TTipoControleProcessoVenda
    static quint8 EntregaTipo();  // TEntregaTipo
    static quint8 FreteTipo();  // TFreteModoConsulta
    static quint8 FreteConfigTipo();  // TFreteTipo
    static quint8 DigitacaoTipo();  // TTipoDigitacao
    static quint8 ModoLayoutMiniImpressora();  // TTipoLayOut
    static quint8 TipoRefeicaoGourmet();  // TTipoRefeicaoGourmet
    static quint8 OSAbrirPrimeiroPedido();  // TOSTipoPrimeiroPedido
    static quint8 OSSistemaAbrirPedido();  // TOSTipoSistemaAbrirPedido
    static quint8 TipoCobranca();  // TCobrancaTipo
    static quint8 OperacaoFinanceira();  // TOperacaoTipo
    static quint8 ConfigPixMatera();  // TTipoConfiguracaoPix
    static quint8 ChavePIX();  // TTipoChavePIX
    static quint8 ImpressaoBoletoTipo();  // TImpressaoBoletoTipo
    static quint8 StatusCentroCusto();  // TCentroCustoStatus
    static quint8 TipoDeVendedor();  // TVendedorTipo
    static quint8 TipoFuncao();  // TFuncaoTipo
    static quint8 DepartamentoCargo();  // TCargoTipo
    static quint8 ImpClienteDuplicado();  // TImpClienteDuplicado
    static quint8 TipoTurno();  // TTurnoTipo
    static quint8 TarefaTipo();  // TTarefaTipo

private:
    void ListBox_PrincipalKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    static quint8 Lista(const QString &pNome);
};
