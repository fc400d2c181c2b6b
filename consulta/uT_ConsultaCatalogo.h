#pragma once
#include <QString>
#include <initializer_list>

#include "Auxiliares.h"
#include "Variant.h"
#include "consulta/uT_ConsultaGenerica.h"

class TAbsTransaction;

// What the ready-made lookups of the register catalogue share: each writes its
// search as data (statement, columns, filter options) and runs it once; the
// conversions give 0 or an empty text for a search left with ESC or a Null key.
namespace ConsultaCatalogo {

struct Definicao {
    QString Titulo;
    QString Select;
    QString Filtro;
    QString Ordem;
    QString Chave;
    QString Agrupamento;
    QString Tabela;
};

struct Coluna {
    QString Caption;
    QString Field;
    qint32 Width;
};

struct Filtro {
    QString Descricao;
    QString Field;
    QString FieldSQL;
    TFiltroTipo Tipo;
    QString Mascara;
};

void Preencher(TConsultaGenerica &c, const Definicao &d, std::initializer_list<Coluna> pColunas,
               std::initializer_list<Filtro> pFiltros = {});
void AddFiltros(TConsultaGenerica &c, std::initializer_list<Filtro> pFiltros);

// Describes, runs and frees a search without extras of its own.
Variant Executar(const Definicao &d, std::initializer_list<Coluna> pColunas, std::initializer_list<Filtro> pFiltros = {},
                 bool pAutomatico = false, TAbsTransaction *pTrans = nullptr);

// The shape of most small registers: "Código" ID 53 and "Descrição" DESCRICAO 260,
// searched by description (pDescricao) and by code (pCodigo).
Variant Registro(const Definicao &d, const QString &pDescricao, const QString &pCodigo, bool pAutomatico = false,
                 TAbsTransaction *pTrans = nullptr);

// Settings and message templates: "ID" ID 53 and "Descrição" DESCRICAO 450,
// searched by description and by ID.
Variant Configuracao(const Definicao &d, TAbsTransaction *pTrans);

using ::Inteiro;
using ::Texto;
// Empty when the operator gave up; "0" when the chosen row's key is Null.
QString TextoOuZero(const Variant &v);

// The lines of a statement, joined by the carriage return the lookups' SQL keeps.
QString Linhas(std::initializer_list<QString> pLinhas);
// pWhere when it holds more than blanks, else empty.
QString SeNaoBranco(const QString &pWhere);
// pTitulo when it holds more than blanks, else pPadrao.
QString TituloOu(const QString &pTitulo, const QString &pPadrao);

inline const QChar CR = QChar(13);

// Statements the program's and the reports' lookups both run.
QString SelectNotaFiscalItem();
QString SelectClienteCredito();
QString SelectContas();
QString SelectContasItem();
// An account item's code: the account's ID, a point and the item code in two digits ("3.09").
QString CodigoItemContas();
QString SelectCaixa();
QString SelectContaCorrente();
QString SelectOperacaoComBaseLegalCF();
QString SelectOperacaoComBaseLegal();
QString SelectBaseLegal();
QString SelectEnquadramentoIpi();
QString SelectClassificacaoFiscalIpi();
QString SelectBaseLegalDescricao();
QString SelectUsuarioFuncionario();
QString SelectServidorReplicador(int pTpReplicacao);
// The cards offered, and the fixed condition that says so.
QString SelectCartao();
QString FiltroCartao();
QString SelectItensDaNota();
QString SelectFornecedorPorProduto();
QString SelectTransportadoraPlaca();
QString SelectJustificativa();
QString SelectPedidoCompraPrecoEmLote();
// The serial numbers of the order's products that no warranty of a live sale
// (order kind 0, not cancelled) covers yet.
QString SelectItensGarantiaVenda(qint32 pPedidoId);
QString FiltroItensGarantiaVenda();
QString SelectPedidoConvenio();
QString SelectCheques();
// Cheques that once had the status 14 (returned unpaid).
QString FiltroChequeEstornado();
// The regions of level pNivel under their upper region (aliases pAlias and pSuperior).
// A service list with its description cut to 80 characters (pAlias names the table).
QString SelectListaServicos(const QString &pTabela, const QString &pAlias);
// The CEST codes with their description cut to 200, and the active ones, or those
// linked by an active link to the classification when pClassFiscal is not 0.
QString SelectCest();
QString FiltroCest(qint32 pClassFiscal);
QString SelectRegiaoDoNivel(const QString &pAlias, const QString &pSuperior, int pNivel);
// The kit lookups: kits whose product is of neither kind 6 nor 16 (aliases ProdKit,
// Prod and PCB), with their four columns and five filter options.
QString FiltroProdutoKit();
const std::initializer_list<Coluna> &ColunasProdutoKit();
const std::initializer_list<Filtro> &FiltrosProdutoKit();

// The columns and options the product searches share (aliases Pr, CB, PF and PM).
inline const Coluna kColunaProdutoId{"ID", "ID", 70};
inline const Coluna kColunaCodigoBarra{"Código de Barra", "CODIGO_BARRA", 100};
inline const Coluna kColunaFabricante{"Nro. Fabricante", "NRO_FABRICANTE", 100};
inline const Coluna kColunaProdutoDescricao{"Descrição", "DESCRICAO", 410};
inline const Coluna kColunaMarca{"Marca", "MARCA", 200};
inline const Filtro kFiltroProdutoDescricao{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, {}};
inline const Filtro kFiltroCodigoInterno{"Cód. Interno", "ID", "PR.ID", TpFltr_Inteiro, {}};
inline const Filtro kFiltroCodigoBarra{"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto, {}};
inline const Filtro kFiltroFabricante{"Nro. Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto, {}};
inline const Filtro kFiltroReferencia{"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, {}};
inline const Filtro kFiltroMarca{"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto, {}};

}  // namespace ConsultaCatalogo
