/*
 * Turns stored order codes into the texts shown for them, writes numbers in Brazilian format, and
 * holds two objects shared by the whole process. Each list is built on first use and then handed
 * out by reference, and Texto picks an entry by its position. That makes the order of the entries
 * part of the data format: a new text goes at the end, because one put in the middle would shift
 * the meaning of codes already stored. ConcedendoDesconto and RegrasVenda return the same object
 * on each call, so what one caller sets the others see.
 */
#include "pedido/uT_Pedido.h"

#include <QLocale>

namespace {

// The literals hold accented letters and are decoded as UTF-8, so this source has to stay saved in
// that encoding.
QStringList Lista(std::initializer_list<const char *> pTextos)
{
    QStringList l;
    for (const char *t : pTextos)
        l << QString::fromUtf8(t);
    return l;
}

} // namespace

namespace PedidoTextos {

// The positions match TPedidoStatus: PedSt_Baixado is 2 and reads "Baixado".
const QStringList &Status()
{
    static const QStringList l = Lista({"Digitação", "Aberto", "Baixado", "Cancelado", "Faturado"});
    return l;
}

const QStringList &LiberacaoFinanceira()
{
    static const QStringList l = Lista({"Sem Liberação", "Liberado", "Liberação Recusada"});
    return l;
}

// The entry marked as in development keeps position 3 taken, so that the last text stays at 4.
const QStringList &Finalidade()
{
    static const QStringList l = Lista({"Operação Normal/ST", "Uso/Consumo", "Uso/Consumo com diferencial de Alíquota",
                                        "(Em Desenvolvimento)", "Operação sem retencão de ST por decreto/benefício"});
    return l;
}

const QStringList &GourmetTipo()
{
    static const QStringList l = Lista({"Não Controla", "Comanda", "Mesa", "Delivery", "Venda Direta", "Ifood"});
    return l;
}

const QStringList &EcmIntegracao()
{
    static const QStringList l =
        Lista({"Nenhum", "Mercado Livre", "Sky Hub", "Galeria Pagé", "Outro", "IFood", "Shopee"});
    return l;
}

// These codes are not those of EcmIntegracao, even where a name appears in both: entry 5 there is
// entry 14 here.
const QStringList &EcmMarketplace()
{
    static const QStringList l = Lista({"Nenhum", "Lojas Americanas", "Submarino", "SouBarato", "Shoptime", "Extra",
                                        "Zoom", "Ricardo Eletro", "Amazon", "Meli", "Carrefour", "MagazineLuiza",
                                        "Outros", "Galeria Pagé", "IFood", "Shoppe"});
    return l;
}

const QStringList &EcmPagamento()
{
    static const QStringList l = Lista(
        {"Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Cartão Refeição/Alimentação",
         "Vale Refeição/Alimentação", "Fatura", "Venda Funcionário", "Vale Troca/Crédito", "Convênio", "Pag Seguro",
         "Outros (Depósito Bancário e Assemelhados)", "Boleto", "Depósito", "Mercado Pago", "BCash", "TEF",
         "ItauShopLine", "Crédito de Encomenda", "PBM", "Vale Presente", "Fidelidade", "PayPal", "Yapay", "Wirecard",
         "AjatoPay", "Galeria Pagé", "Mercado Livre", "SkyHub", "Carteira Digital - TEF", "TEF - Débito",
         "TEF - Crédito", "PIX - (Integrado ao Sistema)", "GetNet", "PagarMe(Stone)",
         "Pix - Estático (Não integrado ao sistema)"});
    return l;
}

const QStringList &TipoPedidoTipo()
{
    static const QStringList l = Lista(
        {"Venda", "Compra", "Devolução de Venda", "Devolução de Compra", "Movimentação Interna",
         "Aquisição de Serviço", "Complementar", "Ajuste de Estoque", "Orçamento de Venda", "Consumo",
         "Transferência", "Remessa", "Importação", "Ativo", "Amostra", "Complementar de Importação", "Representação",
         "Ajuste Fiscal", "Crédito de ICMS", "Bonificação", "Prestação de Serviço",
         "Mercadoria não Entregue ao Destinatário", "Retorno de Remessa", "Consignação", "Consignação Devolução Real",
         "Consignação Devolução Simbólica", "Encomenda", "Ajuste", "Comodato", "Comodato - Devolução"});
    return l;
}

// The number printed in each text repeats its position, so both must move together; "Desativado"
// carries no number and sits at 24.
const QStringList &IcmsAliquota()
{
    static const QStringList l = Lista(
        {"0  - ICMS ST", "1  - ICMS ISENTO", "2  - ICMS NÃO INCIDÊNCIA", "3  - ICMS 18%", "4  - ICMS 12%",
         "5  - ICMS  7%", "6  - ICMS 25%", "7  - ISS TRIBUTADO", "8  - ISS ST", "9  - ISS ISENTO",
         "10 - ISS NÃO INCIDÊNCIA", "11 - ICMS 17%", "12 - ICMS 19%", "13 - ISS Outros", "14 - ICMS 3,2%",
         "15 - ICMS 8%", "16 - ICMS 13%", "17 - ICMS 26%", "18 - ICMS 20%", "19 - ICMS 27%", "20 - ISS 3%",
         "21 - ICMS 17,5%", "22 - ICMS 9,4%", "23 - ICMS 13,3%", "Desativado"});
    return l;
}

const QStringList &SubsTribTipo()
{
    static const QStringList l =
        Lista({"IVA", "Pauta", "Preço Tabelado  (Em Desenvolvimento)", "Lista Negativa  (Em Desenvolvimento)",
               "Lista Positiva  (Em Desenvolvimento)", "Lista Neutra    (Em Desenvolvimento)"});
    return l;
}

const QStringList &DevolucaoTipo()
{
    static const QStringList l = Lista({"Nenhum", "Troca", "Defeito"});
    return l;
}

const QStringList &PrioridadeEntrega()
{
    static const QStringList l = Lista({"Baixa", "Média", "Alta", "Urgente"});
    return l;
}

const QStringList &ProcessoVenda()
{
    static const QStringList l =
        Lista({"Processo Inicial", "Liberação Financeira", "Separação", "Conferência", "Baixa", "Faturamento",
               "Controle de Entrega", "Pedido Cancelado", "Conferência de Entrega"});
    return l;
}

const QStringList &FretePorContaCurto()
{
    static const QStringList l = Lista({"Remetente (CIF)", "Destinatário (FOB)", "Terceiros", "S/ Transporte",
                                        "Próprio p/ conta Remetente", "Próprio p/ conta Destinatário"});
    return l;
}

// Runs parallel to the short list, entry by entry. The printed digit is not the position: the text
// starting with 9 is at index 3, and the one starting with 3 is at index 4.
const QStringList &FretePorContaLongo()
{
    static const QStringList l = Lista({"0 - Contratação do Frete por conta do Remetente (CIF)",
                                        "1 - Contratação do Frete por conta do Destinatário (FOB)",
                                        "2 - Contratação do Frete por conta de Terceiros",
                                        "9 - Sem Ocorrência de Transporte",
                                        "3 - Transporte Próprio por conta do Remetente",
                                        "4 - Transporte Próprio por conta do Destinatário"});
    return l;
}

// Texto(Status(), 4) gives "Faturado", while -1 or 5 gives an empty string instead of reading past
// the list.
QString Texto(const QStringList &pLista, int pCodigo)
{
    return pCodigo >= 0 && pCodigo < pLista.size() ? pLista.at(pCodigo) : QString();
}

namespace {
const QLocale &Brasil()
{
    static const QLocale l = [] {
        QLocale r(QLocale::Portuguese, QLocale::Brazil);
        // The Brazilian locale would group thousands with dots; without them 1234.5 comes out as
        // 1234,5.
        r.setNumberOptions(QLocale::OmitGroupSeparator);
        return r;
    }();
    return l;
}
}  // namespace

QString Numero(double pValor)
{
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 reads 0,3. Values from
    // 1e15 up, or below 0.0001, switch to exponent form.
    return Brasil().toString(pValor, 'g', 15);
}

QString Numero2(double pValor)
{
    // Always two decimals: 1234.5 becomes 1234,50.
    return Brasil().toString(pValor, 'f', 2);
}

} // namespace PedidoTextos

// The flags stay as they were last written, so code that sets one must also put it back, or the
// items go on behaving as if the engine were writing.
T_ConcedendoDesconto &ConcedendoDesconto()
{
    static T_ConcedendoDesconto lDesconto;
    return lDesconto;
}

// Built on the first call, so the installers can run at any point of the start path. A hook not
// yet assigned is an empty std::function, and calling it throws std::bad_function_call: callers
// must test it first.
TRegrasVenda &RegrasVenda()
{
    static TRegrasVenda lRegras;
    return lRegras;
}
