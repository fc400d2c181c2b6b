#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "TComponent.h"
#include "uT_TipoComumInterface.h"

class TCns_PedidoVendaImpSQL;
class TRelatorio;
class TRelItem;
class TRelPipeline;

// How a model's SQL object comes to be: one of the printout SQL classes.
// Orcamento: the quote printout data, which every quote model reads.
enum class TSqlVendaPedido { Mod001, Mod002, Mod003, Mod004, Mod005, Orcamento };

// The two families of numbered models: sales orders and quotes, each numbered from 1.
enum class TFamiliaPedido { Venda, Orcamento };

// Where the company logo comes from: none, the default company's when the module
// is made (or the banner picture, or two images), or each order's own company
// just before its header prints.
enum class TLogoVendaPedido { Nenhum, Parametros, Banner, DuasImagens, PorPedido };

// The freight-payer text of a model's freight field.
// PorConta: the payer's short name ("Remetente (CIF)").
enum class TFreteVendaPedido { Nenhum, Tabela, Curto, Longo, PorConta };

// The order-kind title of a model's title label.
enum class TTituloVendaPedido { Nenhum, Padrao, DescricaoRemessa, Orcamento };

// A row of the model table: what the base needs to run a model.
struct TModeloVendaPedido {
    TFamiliaPedido Familia = TFamiliaPedido::Venda;
    int Numero = 0;
    TSqlVendaPedido Sql = TSqlVendaPedido::Mod001;
    // The SQL object's Modelo in each operation; -1 leaves it at 0.
    int ModeloExecute = -1;
    int ModeloArquivo = -1;
    int ModeloPDV = -1;
    QString Relatorio;  // the report's name in the layout
    QString Titulo = QStringLiteral("Pedidos de Vendas");
    TLogoVendaPedido Logo = TLogoVendaPedido::Nenhum;
    QString Imagem;   // the image item the logo goes to
    QString Imagem2;  // the second one of DuasImagens
    TTituloVendaPedido TituloPedido = TTituloVendaPedido::Nenhum;
    TFreteVendaPedido Frete = TFreteVendaPedido::Nenhum;
};

// One sales-order printout model: its row, its layout (built in), its SQL object
// and the road to the report viewer. The shared handlers are bound by item name:
//   ppLbl_Cancelado*     visible only for a cancelled order (STATUS 3)
//   ppLbl_TipoPedido*    the order kind's title, by the row's title variant
//   ppDB_Frete*          the freight payer's text, by the row's freight variant
//   ppLbl_TabelaPreco*   the price tables the order's items use, "1-VAREJO/3-ATACADO"
//   ppLbl_Sequencia*     the item's number within its order
//   ppDB_SeuNroPedido*   the customer's order number and its caption, hidden where unset
//   ppDBFK_Produto*      the product code, hidden where it equals the item's barcode text
// Each handler decides for every order both ways, so an order prints as it would alone.
// A module serves one output: once handed to the viewer, the viewer frees it.
class TDMRel_VendaPedidoModelo : public TComponent, public IVendaPedidoModulo {
public:
    ~TDMRel_VendaPedidoModelo() override;

    // The registered model of that number, made and set up; null when none is registered.
    static TDMRel_VendaPedidoModelo *Criar(int pNumero, TFamiliaPedido pFamilia = TFamiliaPedido::Venda);
    // The numbers registered, ascending.
    static std::vector<int> Numeros(TFamiliaPedido pFamilia = TFamiliaPedido::Venda);
    static const TModeloVendaPedido *Linha(int pNumero, TFamiliaPedido pFamilia = TFamiliaPedido::Venda);
    using TFabrica = std::function<TDMRel_VendaPedidoModelo *()>;
    static void Registrar(const TModeloVendaPedido &pLinha, TFabrica pFabrica);

    void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) override;
    QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora, const QString &pPasta,
                           TExportarRel pFormato) override;
    void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora) override;

    const TModeloVendaPedido &Modelo() const { return FLinha; }
    TRelatorio &Relatorio() { return *FRelatorio; }
    TCns_PedidoVendaImpSQL *Cns_PedidoVendaImpSQL() const { return FCns_PedidoVendaImpSQL; }
    // The layout file of a model number, as the resource path.
    static QString ArquivoLayout(int pNumero, TFamiliaPedido pFamilia = TFamiliaPedido::Venda);

    // The freight texts of the variants, for a FRETE_POR_CONTA value (an unknown value keeps pTexto).
    static QString TextoFrete(TFreteVendaPedido pVariante, const Variant &pValor, const QString &pTexto);
    static QString TextoTipoPedido(TTituloVendaPedido pVariante, const Variant &pTipo, const Variant &pDescricao,
                                   const QString &pTexto);

protected:
    explicit TDMRel_VendaPedidoModelo(const TModeloVendaPedido &pLinha);
    // Creates the SQL object, binds the pipelines and the shared handlers, fills the logo.
    virtual void DataModuleCreate();
    // The current row of the orders pipeline.
    TRelPipeline *PipelinePedido() const;
    Variant ValorPedido(const QString &pCampo) const;
    // Every item of the layout, sub-reports included.
    std::vector<TRelItem *> Itens() const;

private:
    // Sets the ids and writes the statements; a failure frees the module and raises again.
    void Preparar(const TArrayOfInteger &pPedidos, int pModelo);
    void LigarHandlers();
    void CarregarLogo();
    QString TabelasPreco(const Variant &pPedido) const;

    TModeloVendaPedido FLinha;
    std::unique_ptr<TRelatorio> FRelatorio;
    TCns_PedidoVendaImpSQL *FCns_PedidoVendaImpSQL = nullptr;
    TArrayOfInteger FPedidoIds;
};
