/*
 * Holds the code tables of the vehicle and weapon details of an invoice item and produces the
 * texts to show for them. TabelaVeiculo picks the table by column name, and TextosVeiculo walks
 * that table to build the list in the same order. Because a column stores the position in its
 * table, the order of the rows is part of the stored data. The tables are constant and live as
 * long as the program, so the spans handed out stay valid.
 */
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"

namespace NotaFiscalDetalhe {
namespace {

// These descriptions already contain the code. Code "0" comes last, so stored position 3 means "0"
// and stored position 0 means "1".
constexpr TRecordInformacoesVeiculos kTipoOperacao[] = {{"1", "1 - Venda concessionária"},
                                                        {"2", "2 - Faturamento direto para consumidor final"},
                                                        {"3", "3 - Venda direta para grandes consumidores"},
                                                        {"0", "0 - Outros"}};
// The position is one less than the code: stored 0 is "01" and stored 15 is "16".
constexpr TRecordInformacoesVeiculos kCombustivel[] = {
    {"01", "Álcool"}, {"02", "Gasolina"}, {"03", "Diesel"}, {"04", "Gasogênio"}, {"05", "Gás Metano"},
    {"06", "Elétrico / Fonte interna"}, {"07", "Elétrico / Fonte externa"}, {"08", "Gasol / Gás natural combustível"},
    {"09", "Álcool / Gás natural combustível"}, {"10", "Diesel / Gás natural combustível"},
    {"11", "Tipo de combustível na observação"}, {"12", "Álcool / Gás natural veicular"},
    {"13", "Gasolina / Gás natural veicular"}, {"14", "Diesel / Gás natural veicular"}, {"15", "Gás natural veicular"},
    {"16", "Álcool / Gasolina"}, {"17", "Gasolina / Álcool / Gás natural"}, {"18", "Gasolina / Elétrico"}};
constexpr TRecordInformacoesVeiculos kTipoVeiculo[] = {
    {"01", "Bicicleta"},   {"02", "Ciclomotor"},     {"03", "Motoneta"},         {"04", "Motocicleta"},
    {"05", "Triciclo"},    {"06", "Automóvel"},      {"07", "Micro-ônibus"},     {"08", "Ônibus"},
    {"09", "Bonde"},       {"10", "Reboque"},        {"11", "Semi-Reboque"},     {"12", "Charrete"},
    {"13", "Camioneta"},   {"14", "Caminhão"},       {"15", "Carroça"},          {"16", "Carro de mão"},
    {"17", "Caminhão trator"}, {"18", "Trator de rodas"}, {"19", "Trator de esteiras"}, {"20", "Trator misto"},
    {"21", "Quadriciclo"}, {"22", "Chassi/Plataforma"}, {"23", "Caminhonete"},     {"24", "Side-Car"},
    {"25", "Utilitário"},  {"26", "Motor-Casa"}};
constexpr TRecordInformacoesVeiculos kEspecie[] = {{"01", "Passageiro"}, {"02", "Carga"},    {"03", "Misto"},
                                                   {"04", "Corrida"},    {"05", "Tração"},   {"06", "Especial"},
                                                   {"07", "Coleção"}};
constexpr TRecordInformacoesVeiculos kVin[] = {{"R", "Remarcado"}, {"N", "Normal"}};
constexpr TRecordInformacoesVeiculos kCondicao[] = {{"1", "Acabado"}, {"2", "Inacabado"}, {"3", "Semi-Acabado"}};
constexpr TRecordInformacoesVeiculos kCor[] = {
    {"01", "Amarela"}, {"02", "Azul"},   {"03", "Bege"},  {"04", "Branca"}, {"05", "Cinza"}, {"06", "Dourada"},
    {"07", "Grena"},   {"08", "Laranja"}, {"09", "Marrom"}, {"10", "Prata"}, {"11", "Preta"}, {"12", "Rosa"},
    {"13", "Roxa"},    {"14", "Verde"},  {"15", "Vermelha"}, {"16", "Fantasia"}};
// The codes jump from "4" to "9", so stored position 5 means code "9"; the code itself cannot
// serve as an index.
constexpr TRecordInformacoesVeiculos kRestricao[] = {{"0", "Não Há;"},
                                                     {"1", "Alienação Fiduciária"},
                                                     {"2", "Arrendamento Mercantil"},
                                                     {"3", "Reserva de domínios"},
                                                     {"4", "Penhor de veículos"},
                                                     {"9", "Outras"}};

}  // namespace

std::span<const TRecordInformacoesVeiculos> TabelaVeiculo(const QString &pCampo)
{
    // The comparisons below are exact, so the name is put in upper case first; "cod_cor" finds the
    // same table as "COD_COR".
    const QString c = pCampo.toUpper();
    if (c == QLatin1String("TIPO_OPERACAO"))
        return kTipoOperacao;
    if (c == QLatin1String("TIPO_COMBUSTIVEL"))
        return kCombustivel;
    if (c == QLatin1String("TIPO_VEICULO"))
        return kTipoVeiculo;
    if (c == QLatin1String("ESPECIE_VEICULO"))
        return kEspecie;
    if (c == QLatin1String("CODIGO_VIN"))
        return kVin;
    if (c == QLatin1String("CONDICAO_VEICULO"))
        return kCondicao;
    if (c == QLatin1String("COD_COR"))
        return kCor;
    if (c == QLatin1String("TIPO_RESTRICAO"))
        return kRestricao;
    // An unknown column gives an empty span, and TextosVeiculo then returns an empty list without
    // a special case.
    return {};
}

QStringList TextosVeiculo(const QString &pCampo)
{
    QStringList l;
    // TIPO_OPERACAO has the code inside its description, so adding it again would show "1 - 1 -
    // Venda concessionária". For COD_COR, the row "04", "Branca" becomes "04 - Branca".
    const bool lInteiro = pCampo.compare(QLatin1String("TIPO_OPERACAO"), Qt::CaseInsensitive) == 0;
    for (const TRecordInformacoesVeiculos &r : TabelaVeiculo(pCampo))
        l << (lInteiro ? QString::fromUtf8(r.DESCRICAO)
                       : QString::fromUtf8(r.CODIGO) + QStringLiteral(" - ") + QString::fromUtf8(r.DESCRICAO));
    return l;
}

const QStringList &TextosTipoArma()
{
    // Positions 0 and 1 match TpArm_UsoPermitido and TpArm_UsoRestrito. The closing semicolon is
    // part of each text.
    static const QStringList l{QStringLiteral("0 - Uso permitido;"), QStringLiteral("1 - Uso restrito;")};
    return l;
}

}  // namespace NotaFiscalDetalhe
