/*
 * Supplies the fixed texts of the coded invoice and item columns and converts between stored code,
 * text and official code. A stored code is the position of its text in the list, so new entries go
 * at the end and existing ones keep their place. Lists are built on first use and then shared by
 * const reference until the program ends. Texto and Codigo do the position lookup for whichever
 * list they receive. Models and presence indicators also have a table of official codes, because
 * there position and official code differ.
 */
#include "notafiscal/uT_NotaFiscal.h"

#include "Auxiliares.h"
#include "TPZ_Fiscal.h"

namespace {

// Turns UTF-8 literals into a list in the order given. That order assigns the codes: the third
// literal gets code 2.
QStringList L(std::initializer_list<const char *> p)
{
    QStringList l;
    for (const char *s : p)
        l << QString::fromUtf8(s);
    return l;
}

// "Contingência: SVAN - Sefaz Virtual Ambiente Nacional", from the one list of environments.
QString Contingencia(TNFEFormaEmissao pForma)
{
    return S("Contingência: ") + TPZ_Fiscal::ContingenciaSigla(pForma) + S(" - ") + TPZ_Fiscal::ContingenciaNome(pForma);
}

// Keeps the official code and the text of a model in one row, so ModeloCodigo and Modelo agree on
// every position.
struct TModelo {
    const char *Codigo;
    const char *Texto;
};

// The row number is the stored model code: row 24 is "55", row 26 is "2D", row 32 is "59" and row
// 33 is "65", the numbers that TNotaFiscalModelo and CondicaoModeloNota use. The rows are not
// sorted by official code; sorting them would give stored invoices another model.
constexpr TModelo kModelos[] = {
    {"01", "01 - Nota Fiscal"},
    {"02", "02 - Nota Fiscal de Venda a Consumidor"},
    {"04", "04 - Nota Fiscal de Produtor"},
    {"06", "06 - Nota Fiscal/Conta de Energia Elétrica"},
    {"07", "07 - Nota Fiscal de Serviço de Transporte"},
    {"08", "08 - Conhecimento de Transporte Rodoviário de Cargas"},
    {"09", "09 - Conhecimento de Transporte Aquaviário de Cargas"},
    {"10", "10 - Conhecimento Aéreo"},
    {"11", "11 - Conhecimento de Transporte Ferroviário de Cargas"},
    {"13", "13 - Bilhete de Passagem Rodoviário"},
    {"14", "14 - Bilhete de Passagem Aquaviário"},
    {"15", "15 - Bilhete de Passagem e Nota de Bagagem"},
    {"16", "16 - Bilhete de Passagem Ferroviário"},
    {"17", "17 - Despacho de Transporte"},
    {"18", "18 - Resumo de Movimento Diário"},
    {"20", "20 - Ordem de Coleta de Carga"},
    {"21", "21 - Nota Fiscal de Serviço de Comunicação"},
    {"22", "22 - Nota Fiscal de Serviço de Telecomunicações"},
    {"24", "24 - Autorização de Carregamento e Transporte"},
    {"25", "25 - Manifesto de Carga"},
    {"99", "99 - Outros"},
    {"00", "00 - Documento não Fiscal"},
    {"26", "26 - Conhecimento de Transporte Multmodal de Cargas"},
    {"27", "27 - Nota Fiscal de Serviço de Transporte Ferroviário"},
    {"55", "55 - Nota Fiscal Eletrônica"},
    {"1B", "1B - Nota Fiscal Avulsa"},
    {"2D", "2D - Cupom Fiscal"},
    {"2E", "2E - Cupom Fiscal Bilhete de Passagem"},
    {"8B", "8B - Conhecimento de Transporte de Cargas Avulso"},
    {"28", "28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"},
    {"29", "29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"},
    {"57", "57 - Conhecimento de Transporte Eletrônico (CT-e)"},
    {"59", "59 - Cupom Fiscal Eletrônico"},
    {"65", "65 - NFC-e - Nota F. Eletr. Consumidor Final"},
    {"66", "66 - NF3e - Nota F. de Energia Elétrica Eletrônica"},
    {"62", "62 - Nota Fiscal de Serviço de Comunicação Eletrônica"},
};

// Stored presence code -> the NF-e indicator.
constexpr int kPresencaNFe[] = {0, 1, 2, 3, 4, 9, 5};

}  // namespace

namespace NotaFiscalTextos {

// The order follows TNotaFiscalStatus, from NtSt_Aguardando at 0 to NtSt_ContingenciaNaoEnviada at
// 6.
const QStringList &Status()
{
    static const QStringList l = L({"Aguardando Impressão", "Impresso", "Cancelada", "Inutilizada", "Denegado",
                                    "Não Confirmado", "Contingência Não Transmitida"});
    return l;
}

const QStringList &Modelo()
{
    // The lambda runs once, on the first call, and copies the texts out of kModelos in row order.
    static const QStringList l = [] {
        QStringList r;
        for (const TModelo &m : kModelos)
            r << QString::fromUtf8(m.Texto);
        return r;
    }();
    return l;
}

QString ModeloCodigo(int pModelo)
{
    // The table has 36 rows, so 0 to 35 are valid: 24 returns "55", while -1 or 36 returns an
    // empty string instead of reading past the array.
    if (pModelo < 0 || pModelo >= int(std::size(kModelos)))
        return QString();
    return QString::fromLatin1(kModelos[pModelo].Codigo);
}

const QStringList &ModeloNota()
{
    // One entry for each TModeloNota value, in the order of that enum; CondicaoModeloNota turns
    // the same value into SQL.
    static const QStringList l = L({"55 - Nota Fiscal / NFe", "65 - NFC-e", "59 - SAT", "2D - Cupom Fiscal", "Outras",
                                    "Todos", "Nota Fiscal de Venda a Consumidor"});
    return l;
}

QString CondicaoModeloNota(TModeloNota pGrupo, const QString &pColuna)
{
    // The column name enters the condition as given, so it may carry a table alias: ModNt_NF with
    // "N.MODELO" gives "N.MODELO in (0, 24)". The numbers are rows of kModelos, not official
    // codes.
    const auto C = [&pColuna](const char *p) { return pColuna + QString::fromUtf8(p); };
    switch (pGrupo) {
    case ModNt_NF: return C(" in (0, 24)");
    case ModNt_NFCe: return C(" = 33");
    case ModNt_CupomFiscalEletronico: return C(" = 32");
    case ModNt_Cupom: return C(" = 26");
    // Repeats the codes of the four cases above, so a code changed there has to change here too.
    case ModNt_Outros: return C(" not in (0, 24, 33, 32, 26)");
    case ModNt_NotaFiscalConsumidor: return C(" = 1");
    // Leaves the switch for the empty string. A caller has to test for it before writing "where"
    // or "and" in front of the condition.
    case ModNt_Todos: break;
    }
    return QString();
}

const QStringList &EmissaoTipo()
{
    static const QStringList l = L({"Emissão Própria", "Emissão Terceiros"});
    return l;
}

const QStringList &EmissaoFinalidade()
{
    static const QStringList l = L({"Normal", "Complementar", "Ajuste", "Devolução", "Crédito"});
    return l;
}

const QStringList &FormaEmissao()
{
    // Five literals take positions 0 to 4, the two environment texts 5 and 6, and the offline text
    // 7.
    static const QStringList l =
        L({"Normal", "Contingência: FS", "Contingência: Scan [DESATIVADO]", "Contingência: DPEC", "Contingência: FS-DA"})
        << Contingencia(NFEFrmEms_SVC_AN) << Contingencia(NFEFrmEms_SVC_RS) << S("Contingência: NFC-e OffLine");
    return l;
}

const QStringList &FormaEmissaoStatus()
{
    // The environment texts are at 4 and 5 here and "Avulsa" is at 6, so a code of this list
    // cannot be read with FormaEmissao.
    static const QStringList l =
        L({"Normal", "Contingência Nao Transmitida", "Contingência Transmitida", "Contingência SCAN"})
        << Contingencia(NFEFrmEms_SVC_AN) << Contingencia(NFEFrmEms_SVC_RS) << S("Avulsa");
    return l;
}

const QStringList &CalculoTipo()
{
    static const QStringList l = L({"Automático", "Manual", "Totaliza Impostos"});
    return l;
}

const QStringList &OperacaoFinalidade()
{
    static const QStringList l =
        L({"Operação Normal/ST", "Uso/Consumo", "Uso/Consumo com diferencial de Alíquota", "(Em Desenvolvimento)",
           "Operação sem retencão de ST por decreto/benefício"});
    return l;
}

const QStringList &IndicacaoPresenca()
{
    // Runs parallel to kPresencaNFe. The number inside the text is the NF-e indicator, not the
    // stored code: position 5 shows "9 - ..." and position 6 shows "5 - ...".
    static const QStringList l =
        L({"0 - Não se Aplica", "1 - Operação Presencial", "2 - Operação Não Presencial, pela Internet",
           "3 - Operação Não Presencial, Teleatendimento", "4 - NFC-e em operação com entrega a Domicílio",
           "9 - Operação Não Presencial, Outros", "5 - Operacao presencial, fora do estabelecimento"});
    return l;
}

int IndicacaoPresencaNFe(int pCodigo)
{
    // Stored 5 gives 9 and stored 6 gives 5. Outside 0 to 6 the result is -1, which is no NF-e
    // indicator.
    return pCodigo >= 0 && pCodigo < int(std::size(kPresencaNFe)) ? kPresencaNFe[pCodigo] : -1;
}

const QStringList &DestinoOperacao()
{
    static const QStringList l = L({"Automático", "Forçar Interno", "Forçar Interestadual", "Forçar Exterior"});
    return l;
}

const QStringList &CodAntecipacaoST()
{
    // Eight entries, codes 0 to 7. Neighbouring literals without a comma are joined into one
    // entry, so a lost or extra comma would shift all codes after it.
    static const QStringList l = L(
        {"NENHUM",
         "Substituicao Tributaria informada pelo substituto ou pelo substituido que nao incorra em nenhuma das "
         "situacoes anteriores.",
         "Pagamento de substituição efetuada pelo destinatario, quando nao efetuada ou efetuada a menor pelo "
         "substituto.",
         "Antecipacao tributaria efetuada pelo destinatario apenas com complementação do diferencial de aliquota.",
         "Antecipacao tributaria com MVA (Margem de Valor Agregado), efetuada pelo destinatario sem encerrar a fase de "
         "tributacao",
         "Antecipacao tributaria com MVA (Margem de Valor Agregado), efetuada pelo destinatario encerrando a fase de "
         "tributacao.",
         "Substituicao Tributaria interna motivada por regime especial de tributacao.", "ICMS pago na Importação."});
    return l;
}

const QStringList &NotaCreditoTipo()
{
    static const QStringList l =
        L({"Não se aplica", "Multa e juros", "Apropriação de crédito presumido de IBS sobre o saldo devedor",
           "Retorno por recusa total na entrega ou por não localização", "Redução de valores (Quantidade / Valor Unit.)",
           "Transferência de crédito na sucessão", "Retorno por recusa parcial na entrega."});
    return l;
}

const QStringList &EnderecoEntrega()
{
    static const QStringList l = L({"Endereço Principal", "Somente nos detalhes do endereço de entrega"});
    return l;
}

const QStringList &SatModelo()
{
    static const QStringList l = L({"Emulador", "DIMEP", "Kryptus", "Elgin", "Sweda", "Bematech", "Gertec", "Urano",
                                    "Tanca", "Nitere", "Epson", "Control ID", "Sat-Care"});
    return l;
}

const QStringList &IndEscalaTipo()
{
    static const QStringList l = L({"S- Produzido em Escala Relevante", "N- Produzido em Escala NÃO Relevante"});
    return l;
}

const QStringList &IssTipo()
{
    static const QStringList l = L({"N - NORMAL", "R - RETIDA", "S - SUBSTITUTA", "I - ISENTA"});
    return l;
}

const QStringList &SubsTribTipo()
{
    // The repeated spaces belong to the entries: Codigo compares the whole text, so trimming them
    // in one place only would break the match.
    static const QStringList l =
        L({"IVA", "Pauta", "Preço Tabelado  (Em Desenvolvimento)", "Lista Negativa  (Em Desenvolvimento)",
           "Lista Positiva  (Em Desenvolvimento)", "Lista Neutra    (Em Desenvolvimento)"});
    return l;
}

const QStringList &CreditoPresumidoTipo()
{
    static const QStringList l = L({"Nenhum", "Cálculo automático pela base de ICMS", "Manual"});
    return l;
}

const QStringList &IcmsTipoDiferimento()
{
    static const QStringList l = L({"Nenhum", "Diferimento PR, conforme art. art. 28 do RICMS/17"});
    return l;
}

QString Texto(const QStringList &pLista, int pCodigo)
{
    // Texto(Status(), 2) gives "Cancelada". The range test also takes the -1 that Codigo returns
    // for an unknown text and turns it into an empty string.
    return pCodigo >= 0 && pCodigo < pLista.size() ? pLista.at(pCodigo) : QString();
}

int Codigo(const QStringList &pLista, const QString &pTexto)
{
    // The comparison is exact, including case and accents: "Cancelada" in Status() gives 2,
    // "cancelada" gives -1.
    return int(pLista.indexOf(pTexto));
}

}  // namespace NotaFiscalTextos
