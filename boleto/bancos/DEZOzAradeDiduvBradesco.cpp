/*
 * Handles collection for bank 422, Banco Safra, through bank 237 as correspondent: it builds the
 * nosso número, its check digit and the barcode's free field, writes the CNAB 400 remittance and
 * reads the CNAB 400 return. Most of the record layout is data: tables of column ranges tie each
 * field to a source or a setter, and the methods prepare what those fields read. A remittance runs
 * header, details, trailer in that order, because the header clears the counters, each detail adds
 * to them and the trailer prints them. On return, the bank and the company are checked before the
 * company's data is replaced.
 */
#include "boleto/bancos/DEZOzAradeDiduvBradesco.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"
#include "enums/TNumericoFiltro.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidacao Normal"},
    {"07", toRetornoLiquidadoParcialmente, "07-Liquidacao Parcial"},
    {"09", toRetornoBaixaAutomatica, "09-Baixado Automaticamente"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instrucoes"},
    {"11", toRetornoTituloEmSer, "11-Titulos em Ser (Para Arquivo Mensal)"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidacao em Cartorio"},
    {"16", toRetornoBaixadoFrancoPagamento, "16-Baixado por Entrega Franco de Pagamento"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmacao de Instrucao de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmacao de Instrucao de Sustacao de Protesto"},
    {"23", toRetornoEncaminhadoACartorio, "23-Titulo Enviado a Cartorio"},
    {"40", toRetornoBaixaPorProtesto, "40-Baixa de Titulo Protestado"},
    {"41", toRetornoLiquidadoAposBaixaOuNaoRegistro, "41-Liquidacao de Titulo Baixado"},
    {"42", toRetornoRetiradoDeCartorio, "42-Titulo Retirado do Cartorio"},
    {"43", toRetornoDespesasProtesto, "43-Despesa de Cartorio"},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};

// The movements the detail writes; reading a code back knows them up to 11.
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kMovimentos[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar}, {"11", toRemessaDispensarJuros},
    {"16", toRemessaCobrarJurosMora}, {"31", toRemessaAlterarValorTitulo},
};
// "01" and toRemessaRegistrar are given apart because they have no row above.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaMovimentos{kMovimentos, "01", toRemessaRegistrar};

// The texts the bank's manual gives here; other motives answer the generic text.
struct TMotivo {
    // Held as a number, so the file's "008" is looked up as 8.
    int Codigo;
    // UTF-8 text, since one of the rows has an accent; it has to be converted with fromUtf8.
    const char *Texto;
};
constexpr TMotivo kMotivos[] = {
    {1, "001-Moeda Invalida"},
    {8, "008-Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
    {11, "011-Nosso Numero Fora da Faixa"},
    {22, "022-Segunda Instr. (10) e Terceira Instr. Invalida"},
    {28, "028-Nosso Numero Nao Numerico ou Zerado"},
    {29, "029-Nosso Numero Com Digito de Controle Errado"},
    {50, "050-Abatimento Com Valor Para Operacao \"01\" (Entrada de Título)"},
    {57, "057-Cliente Bloqueado (Quando Operacao de Desconto e Cliente Sem Numero de Bordero Disponivel)"},
    {99, "099-Inclusao de Terceira Moeda Invalida"},
    {115, "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
};

// The bank's code comes first and the title's own abbreviation second; the detail looks the
// abbreviation up without regard to case, so "dm" gives "01" as "DM" does.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"09", "DS"},
};
// clang-format on

}  // namespace

DEZOzAradeDiduvBradesco::DEZOzAradeDiduvBradesco(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // 237 is the bank that carries the collection, while 422, below, is the one the return header
    // must show. The record tables spell both numbers out as literals, so a change here does not
    // reach them.
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Banco Safra");
    fpNumeroCorrespondente = 422;
    // Nine digits here, plus the two of the year that Ano puts in front, fill eleven places of the
    // barcode's free field.
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// --- numbers

QString DEZOzAradeDiduvBradesco::Ano(const TDOZuTitulo &ATitulo)
{
    // Two digits of the document date's year, "24" for 2024. The check digit, the printed number
    // and the barcode all take the year from here, so changing a title's document date into
    // another year changes all three.
    return FormatDateTime(QStringLiteral("yy"), ATitulo.DataDocumento());
}

QString DEZOzAradeDiduvBradesco::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The defaults come first so that the limit of 7 set next is the one in force: weights run 2
    // to 7 from the right and start again.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(7);
    fpModulo.SetDocumento(ATitulo.Carteira() + Ano(ATitulo) + ATitulo.NossoNumero());
    fpModulo.Calcular();
    // Remainder 1 would give 11 - 1 = 10, which does not fit one character, so it becomes "P".
    // With carteira "09", year "24" and number "000000008" the weighted sum is 8x2 + 4x5 + 2x6 +
    // 9x7 = 111, which leaves 1 and gives "P"; number "000000001" sums 97, leaves 9 and gives "2".
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

QString DEZOzAradeDiduvBradesco::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Printed form, for example "09/24 000000008-P"; the year shown is the one that entered the
    // digit.
    return ATitulo.Carteira() + u'/' + Ano(ATitulo) + u' ' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString DEZOzAradeDiduvBradesco::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The widths add up to the 25 positions of the free field: agency 4, carteira 2, year 2, nosso
    // número 9, account 7 and a closing zero. Only the agency and the account are padded here, so
    // the carteira and the number must already have their full width or everything after them
    // shifts. An account longer than seven characters keeps its last seven. The check digit is
    // left out.
    return PadLeft(LetrasEDigitos(lCedente.Agencia()), 4, u'0') + ATitulo.Carteira() + Ano(ATitulo) +
           ATitulo.NossoNumero() + PadLeft(lCedente.Conta().right(7), 7, u'0') + u'0';
}

// --- code tables

TDOZuTipoOcorrencia DEZOzAradeDiduvBradesco::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character text, so 6 has to be looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString DEZOzAradeDiduvBradesco::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString DEZOzAradeDiduvBradesco::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and from code to text: toRetornoLiquidado gives "06", then
    // "06-Liquidacao Normal". The trip through a number normalises the code to the two digits the
    // table is keyed by.
    return kTabelaOcorrencias.Texto(PadLeft(QString::number(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia))), 2, u'0'));
}

QString DEZOzAradeDiduvBradesco::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, int ACodMotivo)
{
    // The occurrence is ignored, so a motive has the same text under whatever occurrence it
    // arrives.
    for (const TMotivo &m : kMotivos)
        if (m.Codigo == ACodMotivo)
            return QString::fromUtf8(m.Texto);
    return ComumCnab400::OutrosMotivos(ACodMotivo, 3);
}

TDOZuTipoOcorrencia DEZOzAradeDiduvBradesco::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Cuts off before the table is consulted, so 16 and 31, which the detail can write, read back
    // as a registration, while 9 becomes "09" and finds toRemessaProtestar.
    if (ACodOcorrencia > 11)
        return toRemessaRegistrar;
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaMovimentos.Membro(ACodigo); });
}

// --- CNAB 400 remittance

void DEZOzAradeDiduvBradesco::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Clears the counters of the previous file and sets the number before the base writes the
    // header, because the header's columns 392 to 394 read the number from FRemessa.
    FRemessa = TRemessa();
    FRemessa.NumeroRemessa = ANumeroRemessa;
    TDOZuBancoClass::GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

// Works out the coded values, stores them, renders the line and only then counts the title.
// Protest days stay "00" unless the protest date is set and falls after the due date.
void DEZOzAradeDiduvBradesco::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TValores v;
    v.Movimento = kTabelaMovimentos.Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc(), Qt::CaseInsensitive);
    // The protest days go only with the second instruction "10".
    v.Protesto = ATitulo.Instrucao2() == QLatin1StringView("10") && ATitulo.DataProtesto() > 0 &&
                         ATitulo.DataProtesto() > ATitulo.Vencimento()
                     ? ComumCnab400::DiasAte(ATitulo.Vencimento(), ATitulo.DataProtesto())
                     : QStringLiteral("00");
    // Has to be stored before the record is built: the field table reads these values back through
    // the bank object, and would otherwise print those of the previous title.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the new line is added, as the record's sequence is this count plus one: with
    // only the header in the list, the first title is number 2.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // Counted after the line is in the list, so a title whose record raises an exception leaves
    // the trailer's total and quantity untouched.
    FRemessa.Total = FRemessa.Total + ATitulo.ValorDocumento();
    ++FRemessa.Quantidade;
}

namespace {

using TContextoFontes = TContextoBoleto;

// The cast is not checked at run time, so the tables below may only be rendered with a context
// built on an object of this class.
const DEZOzAradeDiduvBradesco &Banco(const TContextoBoleto &c) { return static_cast<const DEZOzAradeDiduvBradesco &>(c.Banco); }
// Holds the values of the title last passed to GerarRegistroTransacao400, so it has meaning only
// for detail fields.
const DEZOzAradeDiduvBradesco::TValores &V(const TContextoBoleto &c) { return Banco(c).Valores(); }

// Shared by the header and the detail, so both carry the same company code, in 14 columns each.
DEFINIR_FONTE(kCodigoCedente, "Cedente.CodigoCedente", c.Cedente().CodigoCedente())
DEFINIR_FONTE(kNumeroRemessa, "NumeroRemessa", Banco(c).Remessa().NumeroRemessa)

// clang-format off
constexpr TCampoBoleto kTipoHeader[] = {
    {  1,  19, Fixo,    "01REMESSA01COBRANCA"},
    { 20,  26, Brancos},
};
constexpr TCampoBoleto kCedenteHeader[] = {
    { 27,  40, Num,     kCodigoCedente},
    { 41,  46, Brancos},
};
// The header names Safra, 422, as the bank, whereas columns 140 to 142 of each detail carry 237.
constexpr TCampoBoleto kBancoHeader[] = {
    { 77,  79, Fixo,    "422"},
    { 80,  90, Alfa,    "BANCO SAFRA"},
    { 91,  94, Brancos},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
};
constexpr TCampoBoleto kRemessaHeader[] = {
    {101, 391, Brancos},
    {392, 394, Num,     kNumeroRemessa},
};
// Prints what the details have accumulated since the header. The total has two implied decimals in
// 15 columns, so 1234.56 goes out as 000000000123456.
constexpr TCampoBoleto kTotaisTrailer[] = {
    {  2, 368, Brancos},
    {369, 376, Num,     FONTE("Quantidade de títulos", Banco(c).Remessa().Quantidade)},
    {377, 391, Valor(2), FONTE("Total dos títulos", Banco(c).Remessa().Total)},
    {392, 394, Num,     kNumeroRemessa},
};
// Each entry gives a record, the column where a block begins and the block to use there in the
// standard layout. The column must equal the first column of the block. Header columns 47 to 76
// have no entry here.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 1, kTipoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kRemessaHeader},
    {TTipoRegistroCnab::TrailerArquivo, 2, kTotaisTrailer},
};
// The ranges follow one another from 1 to 400 with no gap or overlap, so widening a field means
// moving its neighbours. Values sent through Centavos go as whole cents: a fine of 2% becomes 200
// and fills its four columns as 0200. Columns 63 to 71 carry the nosso número without its year or
// check digit.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  31, Num,     kCodigoCedente},
    { 32,  37, Brancos},
    { 38,  62, Brancos},
    { 63,  71, Alfa,    FONTE("NossoNumero", c.T().NossoNumero()), ComoGuardado},
    { 72, 101, Brancos},
    {102, 102, Fixo,    "0"},
    {103, 104, Fixo,    "00"},
    {105, 105, Brancos},
    {106, 107, Num,     VALOR(Protesto)},
    // One character: the base's characteristic codes, 1 for simple and 2 for tied collection.
    {108, 108, Alfa,    FONTE("CaracTitulo", c.Banco.DefineCaracTitulo(c.T())), ComoGuardado},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "237"},
    {143, 147, AlfaZeros, FONTE("Cedente.Agencia", c.Cedente().Agencia() + c.Cedente().AgenciaDigito())},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1())},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2())},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Zeros},
    {206, 211, Num,     FONTE("DataMulta", DataOuZeros(c.T().DataMulta(), "ddmmyy"))},
    {212, 215, Num,     FONTE("PercentualMulta", Centavos(c.T().PercentualMulta()))},
    // Three digits of cents, as the bank's layout has them: a larger rebate keeps its first three.
    {216, 218, Num,     FONTE("ValorAbatimento", QString::number(Centavos(c.T().ValorAbatimento().ToDouble())).left(3))},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "03"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 324, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {325, 326, Brancos},
    {327, 334, AlfaZeros, FONTE("Sacado.CEP", LetrasEDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().Avalista())},
    {382, 388, Brancos},
    {389, 391, Fixo,    "422"},
    {392, 394, Num,     kNumeroRemessa},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// LinhaMaisUm numbers the record from the line count that GerarRegistroTransacao400 puts in the
// context.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &DEZOzAradeDiduvBradesco::LayoutCnab400() const
{
    // Built once, on the first call, and shared by all objects of the class; it must therefore
    // hold no data of a title or a file, which reach the fields through the context.
    static const TLayoutCnabBoleto lLayout("Safra Bradesco CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

// --- CNAB 400 return

namespace {

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using W = const TLidoCnab;

// Needs a current title in the context, so it suits the detail fields; the header fields write to
// the context or the boleto instead.
TDOZuTitulo &T(C &c) { return *c.Titulo; }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 27,  40, L::Aparado,    "CodigoCedente", [](C &c, W &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 32,  38, L::Aparado,    "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::Aparado,    "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
    {392, 394, L::Inteiro,    "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    CNAB400_RETORNO_INSCRICAO,
};
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, W &l) {
        // Listed before the motive, whose description is asked for with the occurrence type
        // already set on the title.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {105, 107, L::ComoLido,   "Motivo",          [](C &c, W &l) {
        // A motive of "000" means there is nothing to record, so neither list grows.
        if (Inteiro(l.Texto) <= 0) return;
        // The code keeps its zeros as read, such as "008", and is added together with its
        // description so that the two lists stay matched by index.
        T(c).MotivoRejeicaoComando().Add(l.Texto.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), Inteiro(l.Texto))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {147, 152, L::DataDDMMYY, "Vencimento",      [](C &c, W &l) { if (l.Texto.left(2) != u"00") T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(63, 71, NossoNumero),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, W &l) { if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
    CNAB400_RETORNO_VALORES,
    CNAB400_RETORNO_DESPESAS_IOF,
};
// clang-format on

}  // namespace

void DEZOzAradeDiduvBradesco::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Compares the three columns from PosicaoBanco, 77 to 79, with 422 and not with the class's
    // own 237. The fallback of -1 can match no bank, so unreadable text is refused with the same
    // exception as another bank's file.
    if (LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1) != fpNumeroCorrespondente)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral(" não é um arquivo de retorno do ") + fpNome);
}

void DEZOzAradeDiduvBradesco::LerRetorno400(TStringList &ARetorno)
{
    // The lines are checked against the 400-column width before the base starts cutting fields out
    // of them by position.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void DEZOzAradeDiduvBradesco::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Both checks come before any change to the cedente, so a file refused here leaves its data as
    // it was.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    // The file's code fills 14 columns, so the configured one is padded to match: "12345" is
    // compared as "00000000012345". When the cedente is to be read from the file there is nothing
    // to compare, and the code is taken over further down.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != PadLeft(lCedente.CodigoCedente(), 14, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido."));
    const bool lFisica = c.TipoInscricao == 1;
    // Set even when the rest of the cedente is not taken from the file; any inscription type other
    // than 1 counts as a company.
    lCedente.SetTipoInscricao(lFisica ? pFisica : pJuridica);
    if (!c.Boleto.LeCedenteRetorno())
        return;
    // The document field has 14 digits and a CPF has 11, so the first three are dropped for a
    // person; a CNPJ uses all of them.
    lCedente.SetCNPJCPF(lFisica ? c.Documento.mid(3) : c.Documento);
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetNome(c.NomeCedente);
    // Agency, account and account digit are slices, at 27 to 30, 32 to 38 and 40, of the same
    // columns that hold the company code.
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

const TRetornoCnabBoleto &DEZOzAradeDiduvBradesco::RetornoCnab400() const
{
    // Each line of type '1' opens a new title; there is no second record type to complete it.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400}};
    // 400 is the line width and 77 the column where ConferirBancoRetorno looks for the bank. The
    // header handler is a static function, so it reaches the bank and the boleto through its
    // context.
    static constexpr TRetornoCnabBoleto lRetorno{"Safra Bradesco retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}
