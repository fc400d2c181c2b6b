/*
 * Writes and reads the CNAB 400 files of Sofisa collection that runs through Santander, and forms
 * the printed fields and the free field of the barcode. For a title, GerarRegistroTransacao400
 * derives the values that need a decision, stores them in FValores and has MontarRegistro fill the
 * records from the constant field tables, which read them back through V(). For a return,
 * RetornoCnab400 describes the file: tables put header, first detail and title fields in place,
 * and two functions finish the work by checking the assignor and collecting the motives.
 * Occurrence codes and motives are translated through virtual methods, so a derived bank such as
 * TDOZuBancoSofisa can bring its own tables.
 */
#include "boleto/bancos/DOZuBancoSofisaSantander.h"

#include <array>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/LayoutPadraoBoleto.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is not checked: the context's bank must be this class or one derived from it. What it
// returns is what the last call of GerarRegistroTransacao400 stored.
const TDOZuBancoSofisaSantander::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoSofisaSantander &>(c.Banco).Valores();
}

// "99" covers whatever is neither a natural nor a legal person.
QString Pessoa(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("99");
}

// Empty without a key. The 444-character detail that uses it is chosen just for titles with at
// least one key, so the empty case does not reach a record from here.
QString PrimeiraNFe(const TDOZuTitulo &ATitulo)
{
    const auto &l = ATitulo.ListaDadosNFe();
    return l.Count() > 0 ? l.GetObject(0)->ChaveNFe() : QString();
}

// AIndice counts from 0 while the field names count from 1: "Mensagem[1]" is index 0. A missing
// line gives empty text, so a title may have fewer than five.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Alfa,    FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "637"},
    { 80,  94, Alfa,    "BANCO SOFISA SA"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// The rows cover positions 1 to 400 without a gap or overlap, and kChaveNFe goes on from 401. The
// digit at 86 is asked of the context's bank through a virtual call, so it follows the class in
// use. The agency at 143 to 147 is filled when the written portfolio is "5" and is zeros
// otherwise. Without a guarantor's name, the assignor's own name goes at 352.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pJuridica ? QStringLiteral("02") : QStringLiteral("01"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()).trimmed())},
    { 18,  37, Alfa,    FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao().trimmed())},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  73, Fixo,    "00000000000"},
    { 74,  85, Num,     FONTE("NossoNumero", c.T().NossoNumero().right(12))},
    { 86,  86, Alfa,    FONTE("NossoNumero.Digito", c.Banco.CalcularDigitoVerificador(c.T()))},
    { 87,  89, Brancos},
    { 90,  90, Alfa,    VALOR(CodigoMulta)},
    { 91, 103, Num,     VALOR(Multa)},
    {104, 105, Num,     VALOR(DiasMulta)},
    {106, 107, Brancos},
    {108, 108, Alfa,    VALOR(CodigoCarteira)},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", TPZ_String::GetNumbersAndLetters(c.T().NumeroDocumento()))},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "033"},
    {143, 147, Num,     FONTE("Agência cobradora", V(c).CodigoCarteira == QLatin1StringView("5")
                                                       ? SoDigitos(c.Cedente().Agencia()) + c.Cedente().AgenciaDigito()
                                                       : QStringLiteral("00000"))},
    {148, 149, AlfaDireita, VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Fixo,    "00"},
    {161, 173, Num,     FONTE("ValorMoraJuros", qint64(Round(c.T().ValorMoraJuros() * 100)))},
    {174, 179, Alfa,    VALOR(DataDesconto)},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", Pessoa(c.T().Sacado().Pessoa()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("Sacador", c.T().Sacado().SacadoAvalista().NomeAvalista().isEmpty()
                                             ? c.Cedente().Nome() : c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 385, Brancos},
    {386, 391, Brancos},
    {392, 393, Num,     VALOR(Protesto)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// Kept apart from the detail so that the same 400 positions serve titles with and without an NF-e
// key.
constexpr TCampoBoleto kChaveNFe[] = {
    {401, 444, Alfa,    FONTE("ListaDadosNFe[0].ChaveNFe", PrimeiraNFe(c.T()))},
};
// Five fields of 69 positions each, from 3 to 347. Message lines after the fifth are not written.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,   2, Fixo,    "0"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {279, 347, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {348, 394, Brancos},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// clang-format on

template <std::size_t A, std::size_t B>
constexpr std::array<TCampoBoleto, A + B> Juntar(const TCampoBoleto (&AInicio)[A], const TCampoBoleto (&AFim)[B])
{
    // Runs at compile time, and the sizes of the two arrays give the size of the result. It copies
    // without looking at positions, so the second table must begin where the first one ends, here
    // 401 after 400.
    std::array<TCampoBoleto, A + B> r{};
    for (std::size_t i = 0; i < A; ++i)
        r[i] = AInicio[i];
    // The second table starts at index A, right after the last row of the first.
    for (std::size_t i = 0; i < B; ++i)
        r[A + i] = AFim[i];
    return r;
}
// Being derived from kDetalhe400, it follows each change made there, so the two forms of the
// detail cannot drift apart.
constexpr auto kDetalheNFe400 = Juntar(kDetalhe400, kChaveNFe);

// The header asks for no computed sequence because its table fixes "000001"; the other two records
// take the number of lines already written plus one.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// Holds the detail alone. A title with an NF-e key still takes its message record from the 400
// layout.
constexpr TRegistroBoleto kRegistrosNFe[] = {
    {TTipoRegistroCnab::Detalhe1, 444, kDetalheNFe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// The type comes first because TipoOcorrenciaToCod searches by it; the code found then leads to
// the description.
struct TOcorrencia {
    TDOZuTipoOcorrencia Tipo;
    const char *Codigo, *Descricao;
};
// Each type and each code appears once. Where CodOcorrenciaToTipo maps two codes to one type, a
// single code is kept here: 06 and 10 both give toRetornoLiquidado, which goes back to "06", and
// 28 and 40 both give toRetornoDebitoTarifas, which goes back to "28".
constexpr TOcorrencia kOcorrencias[] = {
    {toRetornoEntradaConfirmadaNaCip, "02", "Entrada Confirmada"},
    {toRetornoRemessaRejeitada, "03", "Entrada Rejeitada - ver motivo"},
    {toRetornoLiquidado, "06", "Liquidação Normal"},
    {toRetornoLiquidadoEmCartorio, "08", "Liquidação em Cartório"},
    {toRetornoBaixaAutomatica, "09", "Baixa Automática"},
    {toRetornoAbatimentoConcedido, "12", "Confirma Abatimento"},
    {toRetornoAbatimentoCancelado, "13", "Abatimento Cancelado"},
    {toRetornoVencimentoAlterado, "14", "Vencimento Alterado"},
    {toRetornoBaixaRejeitada, "15", "Baixa Rejeitada - ver motivo"},
    {toRetornoInstrucaoRejeitada, "16", "Instrução Rejeitada - ver motivo"},
    {toRetornoConfInstrucaoProtesto, "19", "Confirma Recebimento de Ordem de Protesto"},
    {toRetornoConfInstrucaoSustacaoProtesto, "20", "Confirma Recebimento de Ordem de Sustação"},
    {toRetornoAlteracaoSeuNumero, "22", "Seu número alterado"},
    {toRetornoEncaminhadoACartorio, "23", "Título enviado para cartório"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, "24", "Confirma recebimento de ordem de não protestar"},
    {toRetornoDebitoTarifas, "28", "Débito de Tarifas/Custas – Correspondentes"},
    {toRetornoBaixaPorProtesto, "43", "Baixado por ter sido protestado"},
};
// Each text must begin with its code, since CodMotivoRejeicaoToDescricao finds an entry by its
// start and returns it whole, code included.
constexpr const char *kMotivosBaixa[] = {
    "05 Solicitação de baixa para título já baixado ou liquidado",
    "06 Solicitação de baixa para título não registrado no sistema",
    "08 Solicitação de baixa para título em float",
};
// Codes have a meaning only within their list: "05" is about the due date here and about a title
// already written off or settled in kMotivosBaixa.
constexpr const char *kMotivosInstrucao[] = {
    "04 Data de vencimento não numérica ou inválida",
    "05 Data de Vencimento inválida ou fora do prazo mínimo",
    "14 Registro em duplicidade",
    "19 Data de desconto inválida ou maior que a data de vencimento",
    "20 Campo livre não informado",
    "21 Título não registrado no sistema",
    "22 Título baixado ou liquidado",
    "26 Espécie de documento inválida",
    "27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório",
    "28 Título tem instrução de cartório ativa",
    "29 Título não tem instrução de carteira ativa",
    "30 Existe instrução de não protestar, ativa para o título",
    "36 Valor de permanência (mora) não numérico",
    "37 Título Descontado – Instrução não permitida para a carteira",
    "38 Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa",
    "39 Título em cartório",
    "40 Instrução recusada – Reprovado no Represamento para Análise",
    "44 Título zerado ou em branco; ou não numérico na remessa",
    "51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    "53 Prazo de vencimento do título excede ao da contratação",
    "57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido.",
    "AA Serviço de cobrança inválido",
    "AE Título não possui abatimento",
    "AG Movimento não permitido – Título à vista ou contra apresentação",
    "AH Cancelamento de valores inválidos",
    "AI Nossa carteira inválida",
    "AK Título pertence a outro cliente",
    "AU Data da ocorrência inválida",
    "AY Título deve estar em aberto e vencido para acatar protesto",
    "CB Título possui protesto efetivado/a efetivar hoje",
    "CT Título já baixado",
    "CW Título já transferido",
    "DO Título em Prejuízo",
    "JK Produto não permite alteração de valor de título",
    "JQ Título em Correspondente – Não alterar Valor",
    "JS Título possui Descontos/Abto/Mora/Multa",
    "JT Título possui Agenda de Protesto/Devolução",
    "99 Ocorrência desconhecida na remessa",
};
// Used for toRetornoRemessaRejeitada, the type that return code 03 gives.
constexpr const char *kMotivosEntrada[] = {
    "03 CEP inválido – Não temos cobrador – Cobrador não Localizado",
    "14 Registro em duplicidade",
    "42 Título já existente em nossos registros. Nosso número não aceito",
    "AY Título em Aberto e Vencido para acatar protestol",
    "JI Espécie de Documento incompatível para produto de Cartão de Crédito",
};

}  // namespace


// The base class works from these values. Both numbers, 33 and 637, are accepted by
// ConferirBancoRetorno in the header of a return.
TDOZuBancoSofisaSantander::TDOZuBancoSofisaSantander(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("Banco Sofisa");
    fpNumero = 33;
    fpNumeroCorrespondente = 637;
    // Twelve digits fit positions 74 to 85 of the detail; the check digit has position 86 to
    // itself.
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 4;
    fpTamanhoConta = 10;
}

// Built at the first call and shared by all objects. The empty braces mean that no single field is
// swapped: the records of kRegistros400 are put in whole.
const TLayoutCnabBoleto &TDOZuBancoSofisaSantander::LayoutCnab400() const
{
    // The base trailer ("9", blanks, the sequence) is Sofisa's.
    static const TLayoutCnabBoleto lLayout("Sofisa CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

QList<const TLayoutCnabBoleto *> TDOZuBancoSofisaSantander::LayoutsDoBanco() const
{
    // The NF-e layout is added by hand because LayoutCnab400 does not contain it.
    return TDOZuBancoClass::LayoutsDoBanco() << &LayoutNFe400();
}

const TLayoutCnabBoleto &TDOZuBancoSofisaSantander::LayoutNFe400()
{
    // Stands alone, without a base layout. Lines are nominally 400 characters, and its one record
    // sets its own length of 444.
    static const TLayoutCnabBoleto lLayout("Sofisa CNAB 400, detalhe com NF-e", 400, kRegistrosNFe);
    return lLayout;
}

QString TDOZuBancoSofisaSantander::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The number alone, with neither agency nor portfolio before it and without padding.
    return ATitulo.NossoNumero();
}

QString TDOZuBancoSofisaSantander::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The parts add up to the 25 digits of a barcode's free field: 1 + 7 + 13 + 1 + 3. Number and
    // digit are joined before the padding, so the digit stays last: number 123 with digit 4 gives
    // "0000000001234". A change of one width must be made up in another.
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return QStringLiteral("9") + PadLeft(lCedente.CodigoCedente().trimmed(), 7, u'0') +
           PadLeft(ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo), 13, u'0') + u'0' +
           PadLeft(lCedente.Modalidade().trimmed(), 3, u'0');
}

QString TDOZuBancoSofisaSantander::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Number 123 with digit 4 is printed "000000000123 4".
    return PadLeft(ATitulo.NossoNumero(), 12, u'0') + u' ' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoSofisaSantander::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    // With an agency digit the field reads like "1234-5/7654321". Without one, the agency is left
    // out altogether and the assignor's code stands alone.
    const TDOZuCedente &c = ATitulo.DOZuBoleto()->Cedente();
    return c.AgenciaDigito().isEmpty() ? c.CodigoCedente()
                                       : c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.CodigoCedente();
}

// --- occurrence tables

void TDOZuBancoSofisaSantander::ExigirCnab400() const
{
    // Guards the lookup from type to code; the tables in this file hold CNAB 400 codes.
    if (Boleto().LayoutRemessa() == c240)
        throw Exception(QStringLiteral("c240 não implementado!"));
}

TDOZuTipoOcorrencia TDOZuBancoSofisaSantander::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Tested here and not through ExigirCnab400 because the message is another one.
    if (Boleto().LayoutRemessa() == c240)
        throw Exception(QStringLiteral("Código de ocorrência não implementado para c240!"));
    // clang-format off
    static constexpr TCodigoTexto<TDOZuTipoOcorrencia> kTipos[] = {
        {"02", toRetornoEntradaConfirmadaNaCip}, {"03", toRetornoRemessaRejeitada}, {"06", toRetornoLiquidado},
        {"10", toRetornoLiquidado}, {"08", toRetornoLiquidadoEmCartorio}, {"09", toRetornoBaixaAutomatica},
        {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
        {"15", toRetornoBaixaRejeitada}, {"16", toRetornoInstrucaoRejeitada}, {"19", toRetornoConfInstrucaoProtesto},
        {"20", toRetornoConfInstrucaoSustacaoProtesto}, {"22", toRetornoAlteracaoSeuNumero},
        {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoRecebimentoInstrucaoNaoProtestar},
        {"28", toRetornoDebitoTarifas}, {"40", toRetornoDebitoTarifas}, {"43", toRetornoBaixaPorProtesto},
    };
    // clang-format on
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kTipos, nullptr, toRetornoOutrasOcorrencias};
    // The number 6 is searched as "06". A code without a row gives toRetornoOutrasOcorrencias and
    // raises nothing.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabela.Membro(ACodigo); });
}

QString TDOZuBancoSofisaSantander::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    ExigirCnab400();
    for (const TOcorrencia &o : kOcorrencias)
        if (o.Tipo == ATipoOcorrencia)
            return QString::fromLatin1(o.Codigo);
    // Raised for each type without a row in kOcorrencias, toRetornoOutrasOcorrencias included. A
    // caller that passes on the type of an unknown return code must expect this.
    throw Exception(QStringLiteral("Código de tipo de ocorrência identerminado!"));
}

QString TDOZuBancoSofisaSantander::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes by way of the code, so the exceptions of TipoOcorrenciaToCod, for c240 and for a type
    // without a row, also leave from here.
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    for (const TOcorrencia &o : kOcorrencias)
        if (lCodigo == QLatin1StringView(o.Codigo))
            return QString::fromUtf8(o.Descricao);
    return QString();
}

TDOZuTipoOcorrencia TDOZuBancoSofisaSantander::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // clang-format off
    static constexpr TCodigoTexto<TDOZuTipoOcorrencia> kTipos[] = {
        {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
        {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
        {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"18", toRemessaCancelarInstrucaoProtesto},
        {"98", toRemessaNaoProtestar},
    };
    // clang-format on
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kTipos, nullptr, toRemessaRegistrar};
    // A code without a row, 01 among them, gives toRemessaRegistrar. Unlike the return lookup,
    // this one does not test the layout.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabela.Membro(ACodigo); });
}

QString TDOZuBancoSofisaSantander::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia,
                                                                const QString &ACodMotivo)
{
    // Accepts c400 and nothing else, so it also refuses a layout that is neither c400 nor c240.
    if (Boleto().LayoutRemessa() != c400)
        throw Exception(QStringLiteral("cnab 240 não implementado!"));
    // The lists differ in length, and a span lets one loop walk whichever is chosen without
    // copying it.
    std::span<const char *const> lLista;
    switch (ATipoOcorrencia) {
    case toRetornoBaixaRejeitada: lLista = kMotivosBaixa; break;
    case toRetornoInstrucaoRejeitada: lLista = kMotivosInstrucao; break;
    case toRetornoRemessaRejeitada: lLista = kMotivosEntrada; break;
    default: return QString();
    }
    // Matching is by prefix, so the caller must pass the full two-character code: "38" finds the
    // entry that begins "38 Valor do abatimento". A shorter text stops at the first entry that
    // begins with it, and an empty one at the first entry of the list.
    for (const char *t : lLista) {
        const QString lTexto = QString::fromUtf8(t);
        if (lTexto.startsWith(ACodMotivo))
            return lTexto;
    }
    return QStringLiteral("?? Código de motivo não reconhecido!");
}

// --- files

QString TDOZuBancoSofisaSantander::GerarRegistroHeader240(int)
{
    // Raised for whatever number is passed, so no CNAB 240 shipping file can be started.
    throw Exception(QStringLiteral("Não permitido para o layout deste banco."));
}

void TDOZuBancoSofisaSantander::LerRetorno240(TStringList &ARetorno)
{
    TDOZuBancoClass::LerRetorno240(ARetorno);
    throw Exception(QStringLiteral("Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"));
}

void TDOZuBancoSofisaSantander::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // This context has no title, so the header table may draw on the assignor and the clock but
    // not on c.T().
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    // LayoutCnab400 is virtual: a derived bank with its own layout gets its own header without
    // overriding this method.
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoSofisaSantander::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // Tested first, so a wrong layout raises before FValores or ARemessa is touched.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TValores v;
    // 1. portfolio: 101, 102 and 201 are written 4, 5 and 6.
    int lCarteira = Inteiro(ATitulo.Carteira());
    // Other portfolios pass unchanged. The result goes to position 108 and also decides the
    // collecting agency: 102 becomes 5, the one case in which kDetalhe400 writes the agency at 143
    // to 147.
    lCarteira = lCarteira == 101 ? 4 : lCarteira == 102 ? 5 : lCarteira == 201 ? 6 : lCarteira;
    v.CodigoCarteira = QString::number(lCarteira);
    // 3. and 4.
    switch (ATitulo.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaNaoProtestar: v.Movimento = QStringLiteral("10"); break;
    case toRemessaCancelarInstrucaoProtesto: v.Movimento = QStringLiteral("18"); break;
    // Types without a case of their own, toRemessaRegistrar among them, are written "01".
    default: v.Movimento = QStringLiteral("01"); break;
    }
    // Text first, code second. The codes are not those of the Itaú class: "DS" is "06" here and
    // "12" there, so the lists cannot be shared.
    static constexpr std::pair<const char *, const char *> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"}};
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    // Stays as the title has it when no pair matches; the search itself uses the trimmed text.
    v.Especie = ATitulo.EspecieDoc();
    for (const auto &[e, c] : kEspecies)
        if (lEspecie == QLatin1StringView(e))
            v.Especie = QString::fromLatin1(c);
    // 5. protest: the derived first instruction goes to the line; the title keeps its own.
    v.Instrucao1 = ATitulo.Instrucao1().trimmed();
    // A date of zero means that none was set, and a date on or before the due date counts as no
    // protest.
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        // Due on 10 March with protest on 15 March gives "5"; the numeric field at 392 to 393
        // brings it to two digits.
        v.Protesto = QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto()));
        // The derived "06" goes only into an empty first instruction; one given by the title, such
        // as "10", is kept.
        if (v.Instrucao1 != QLatin1StringView("06") && ATitulo.Instrucao2().trimmed() != QLatin1StringView("06") &&
            v.Instrucao1.isEmpty())
            v.Instrucao1 = QStringLiteral("06");
    } else {
        v.Protesto = QStringLiteral("00");
    }
    // 6. fine: an amount in cents when fixed, else a rate in ten-thousandths.
    v.CodigoMulta = ATitulo.PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0");
    // 2.50 as a fixed amount gives 250, and a rate of 2% gives 20000. Rounding before the cast
    // keeps a product that falls just below a whole number from losing a unit.
    v.Multa = qint64(Round(ATitulo.PercentualMulta() * (ATitulo.MultaValorFixo() ? 100 : 10000)));
    // Same rule as for the protest: days after the due date, or "00" when the date is not set or
    // not later.
    v.DiasMulta = ATitulo.DataMulta() > 0 && ATitulo.DataMulta() > ATitulo.Vencimento()
                      ? QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataMulta()))
                      : QStringLiteral("00");
    // 7.
    v.DataDesconto = ATitulo.DataDesconto() < EncodeDate(2000, 1, 1)
                         ? QStringLiteral("000000")
                         : FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.DataDesconto());
    // The tables read FValores and not v, so this must precede MontarRegistro. v must not be used
    // after the move.
    FValores = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    // One key is enough to choose the 444-character detail, and just the first key is written.
    const bool lNFe = ATitulo.ListaDadosNFe().Count() > 0;
    ARemessa.Add(MontarRegistro(lNFe ? LayoutNFe400().Registro(TTipoRegistroCnab::Detalhe1)
                                     : LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1),
                                c));
    if (ATitulo.Mensagem().Count() > 0) {
        // Counted again because the detail has been added by now. With the header alone before
        // this title, the detail gets sequence 2 and this record gets 3.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

namespace {

// Dereferences without a test, so it may be used only where the reader has already set a title,
// that is, in the detail fields and LerDetalheRetorno400.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }
using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// The bank's document kinds of a return; another code leaves the title's kind.
constexpr TCodigoTexto<const char *> kLinhasEspeciesRetorno[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"},
    {"08", "AS"}, {"12", "DS"}, {"31", "CC"}, {"99", "OU"},
};
// Separate from the kinds used for shipping, since the codes differ: "03" is "CH" here and "NS"
// there.
constexpr TEspeciesDocCnab kEspeciesRetorno{kLinhasEspeciesRetorno};

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 47,  76, L::Aparado,    "NomeCedente", [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) {
        // The file's date serves both as the date of the file and as its credit entry date. Each
        // title's own credit date is read from 386 to 391 of its detail.
        c.Boleto.SetDataCreditoLanc(l.Data);
        c.Boleto.SetDataArquivo(l.Data); }},
};
// The assignor's agency and document are in the first detail; the file carries no account.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {169, 172, L::Aparado,  "Agencia",       [](C &c, Lido &l) { c.Agencia = l.Texto.toString(); }},
    {173, 173, L::ComoLido, "AgenciaDigito", [](C &c, Lido &l) { c.AgenciaDigito = l.Texto.toString(); }},
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, Lido &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, Lido &l) { c.Documento = l.Texto.toString(); }},
};
// Fills the title from one record of type 1. The occurrence must be in the context before
// LerDetalheRetorno400 runs, as that function depends on both the code and the type set here.
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 73, NossoNumero),
    { 95, 106, L::ComoLido,   "NossoNumeroCorrespondente", [](C &c, Lido &l) {
        T(c).SetNossoNumeroCorrespondente(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, Lido &l) {
        // The raw number is kept beside the type because LerDetalheRetorno400 uses it to decide
        // whether there are motives to read. The type comes from a virtual call, so a derived
        // bank's table applies.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    {174, 175, L::Inteiro,    "EspecieDoc",      [](C &c, Lido &l) {
        // The field is read as a number and turned back into two digits for the lookup: 4 becomes
        // "04" and gives "LC".
        const int n = int(l.Inteiro);
        const char16_t lCodigo[2] = {char16_t(u'0' + n / 10 % 10), char16_t(u'0' + n % 10)};
        // Outside 0 to 99 two digits could not represent the number, so the lookup is skipped and
        // the title keeps its kind.
        if (n >= 0 && n <= 99)
            if (const auto *e = kEspeciesRetorno.LinhaDoCodigo(QStringView(lCodigo, 2)))
                T(c).SetEspecieDoc(QString::fromLatin1(e->Membro)); }},
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {386, 391, L::DataDDMMYY, "DataCredito",     [](C &c, Lido &l) {
        // "000000" stands for no credit yet. The raw text is tested first, so that case leaves the
        // title's credit date untouched.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// clang-format on

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    // The document field has 14 positions. For inscription type 1, a natural person, the first
    // three are dropped, which leaves the 11 digits of a CPF; otherwise all 14 are used.
    const QString lDocumento = c.TipoInscricao == 1 ? c.Documento.mid(3) : c.Documento;
    // Checked before the assignor is changed, with values that kPrimeiroDetalhe400 must already
    // have put in the context. The account is passed empty because the file has none.
    c.Banco.ValidarDadosRetorno(c.Agencia, QString(), lDocumento, false);
    // The file carries no account: the assignor is replaced only when the caller asks for it.
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        // Every inscription type other than 1 is taken as a legal person.
        lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        // Account and digit are cleared so that those of the former assignor do not remain beside
        // the agency just read.
        lCedente.SetConta(QString());
        lCedente.SetContaDigito(QString());
    }
}

// The motives of an occurrence, up to the first "00".
void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // Without a positive occurrence code there is nothing for a motive to refer to, so the lists
    // stay as they are.
    if (c.CodigoOcorrencia <= 0)
        return;
    // Four pairs, at 378, 380, 382 and 384. The last ends at 385, right before the credit date at
    // 386.
    for (int lPosicao = 378; lPosicao <= 384; lPosicao += 2) {
        const QString lMotivo = TrechoCnab(ALinha, lPosicao, lPosicao + 1).toString();
        if (lMotivo == QLatin1StringView("00"))
            break;
        // Code and description are added together, so the same index in both lists speaks of the
        // same motive.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), lMotivo));
    }
}

}  // namespace

void TDOZuBancoSofisaSantander::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Reads the three positions from PosicaoBanco on, 77 to 79 for the layout below. Text that is
    // not a number gives -1, which matches neither bank number.
    const qint64 lBanco = LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1);
    // Either number will do: "033" is read as 33 and "637" as the correspondent's.
    if (lBanco != fpNumero && lBanco != fpNumeroCorrespondente)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

const TRetornoCnabBoleto &TDOZuBancoSofisaSantander::RetornoCnab400() const
{
    // Records of type 1 are the ones described, and each opens a new title; other types have no
    // row here.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalheRetorno400},
    };
    // The function for the header needs the agency and document of the first detail, so
    // kPrimeiroDetalhe400 is given along with the header fields. As a static constant it can be
    // returned by reference and outlives each reading.
    static constexpr TRetornoCnabBoleto lRetorno{"Sofisa retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400,
                                                 &LerHeaderRetorno400};
    return lRetorno;
}
