/*
 * Handles slips issued under Bradesco's number, 237, with 756 as the correspondent bank in the
 * files. A title's full number is built from the document's year, the agreement and the title's
 * own number, and the check digit, the printed field and the barcode start from it. For a
 * remittance, the derived values go into FValores and the field tables below read them through the
 * context. For a return, other tables copy positions into the context or the title, after the line
 * lengths are checked. The standard CNAB 400 layout supplies what these tables do not replace.
 */
#include "boleto/bancos/DOZuBancoBradescoSICOOB.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {OCORRENCIAS_BRADESCO_400};
// Only the texts the bank's manual gives here (and those it says two groups share); other
// motives answer the generic text.
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    {toRetornoBaixadoInstAgencia, 0, "00-Baixa Comandada"},
    {toRetornoBaixadoInstAgencia, 14, "14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, "15-Titulo excluido"},
    {toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
    {toRetornoDebitoTarifas, 3, "03-Tarifa de sustação"},
    {toRetornoDebitoTarifas, 4, "04-Tarifa de protesto"},
    {toRetornoDebitoTarifas, 8, "08-Custas de protesto"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, "81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, "82-Tentativas esgotadas, pendente"},
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 47, "47-Endereço do Sacado não informado"},
    {toRetornoRegistroConfirmado, 48, "48-CEP invalido"},
    {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 3, "03-Codigo da Ocorrencia Invalida"},
    {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
    {toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
    {toRetornoRegistroRecusado, 63, "Entrada para titulo ja cadastrado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, "85-Título com Pagamento Vinculado."},
    {toRetornoComandoRecusado, 31, "31-Concessão de desconto - Já existe desconto anterior"},
    {toRetornoComandoRecusado, 47, "47-Endereço do Sacado não informado"},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};

constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"11", "ND"}, {"12", "DS"}, {"99", "OU"},
};

// Occurrence codes handed to ComumCnab400::LerMotivos together with the one read from the line.
constexpr int kPrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};

}  // namespace

TDOZuBancoBradescoSICOOB::TDOZuBancoBradescoSICOOB(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // Two bank numbers live side by side: fpNumero identifies the slip's bank, while
    // fpNumeroCorrespondente goes into the remittance header and is the one a return must show.
    // The size of 6 covers the title's own part, which NumeroBase extends to 11.
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumeroCorrespondente = 756;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// --- numbers

int TDOZuBancoBradescoSICOOB::CalcularTamMaximoNossoNumero(const QString &, const QString &, const QString &)
{
    // The three arguments play no part: portfolio, number and agreement do not change the size.
    return fpTamanhoMaximoNossoNum;
}

QString TDOZuBancoBradescoSICOOB::NumeroBase(const TDOZuTitulo &ATitulo) const
{
    // Two digits of year, three of agreement and six of number: a document dated in 2024 with
    // agreement 12 and number 000345 gives 24012000345. The title's number is not padded, so it
    // must arrive with six digits. A change to the document date changes the full number and its
    // digit.
    return FormatDateTime(QStringLiteral("yy"), ATitulo.DataDocumento()) +
           PadLeft(Boleto().Cedente().Convenio(), 3, u'0') + ATitulo.NossoNumero();
}

QString TDOZuBancoBradescoSICOOB::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    // The weight limits are set after CalculoPadrao so that they are the ones in force.
    fpModulo.SetMultiplicadorInicial(2);
    fpModulo.SetMultiplicadorFinal(7);
    // A 9 goes in front of the number for the calculation and appears nowhere in the printed one.
    // For 24012000345 the input is 924012000345; weights 2 to 7 from the right add up to 136,
    // which leaves 4 when divided by 11, so the digit is 11 - 4 = 7.
    fpModulo.SetDocumento(u'9' + NumeroBase(ATitulo));
    fpModulo.Calcular();
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoBradescoSICOOB::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Number and digit are joined without portfolio or separators, so 24012000345 with digit 7
    // prints as 240120003457.
    return NumeroBase(ATitulo) + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBradescoSICOOB::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The parts are 4 + 2 + 11 + 7 + 1 = 25 positions. An account longer than seven characters
    // keeps its last seven, and a shorter one is filled with zeros on the left.
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The printed field's first eleven characters: the number without its digit.
    return PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') + PadLeft(SoDigitos(ATitulo.Carteira()), 2, u'0') +
           PadLeft(MontarCampoNossoNumero(ATitulo), 11, u'0') + PadLeft(lCedente.Conta().right(7), 7, u'0') + u'0';
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBradescoSICOOB::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Codes are compared as two-digit text, so 2 is looked up as "02". One missing from the table
    // becomes toRetornoOutrasOcorrencias.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString TDOZuBancoBradescoSICOOB::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // A type missing from the table answers the table's default code, "02", so code and type do
    // not convert back and forth for such a type.
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBradescoSICOOB::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The text is found through the code, so a type that falls back to "02" gets the description
    // of occurrence 2.
    return ComumCnab400::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)));
}

QString TDOZuBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 2);
}

TDOZuTipoOcorrencia TDOZuBancoBradescoSICOOB::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComumCnab400::TipoRemessa(ACodOcorrencia);
}

// --- CNAB 400 remittance

void TDOZuBancoBradescoSICOOB::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // A fresh struct for each title, moved into FValores before the records are built, since the
    // detail's fields take their values from there.
    TValores v;
    v.Digito = CalcularDigitoVerificador(ATitulo);
    v.NossoNumero = NumeroBase(ATitulo) + v.Digito;
    v.Movimento = ComumCnab400::CodigoRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc());
    // Four positions, with a protest date first in priority: 5 days after the due date give
    // "0605". Otherwise movement 31 sends "9999", and the remaining cases send the two
    // instructions with two digits each, so "1" and an empty one give "0100".
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento())
        v.Instrucoes = QStringLiteral("06") + ComumCnab400::DiasAte(ATitulo.Vencimento(), ATitulo.DataProtesto());
    else if (v.Movimento == QLatin1StringView("31"))
        v.Instrucoes = QStringLiteral("9999");
    else
        v.Instrucoes = PadLeft(ATitulo.Instrucao1().trimmed(), 2, u'0') + PadLeft(ATitulo.Instrucao2().trimmed(), 2, u'0');
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the detail is added: with just the header in the list it is 1, and the detail
    // gets number 2.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // The message record, upper-cased as the detail is.
    QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    // With no message text nothing is added; an empty line would still take a place in the
    // numbering of the records after it.
    if (!lMensagem.isEmpty()) {
        MaiusculasAsciiCnab(lMensagem);
        ARemessa.Add(lMensagem);
    }
}

namespace {

using TContextoFontes = TContextoBoleto;

const TDOZuBancoBradescoSICOOB::TValores &V(const TContextoBoleto &c)
{
    // The cast is not checked at run time, so the tables that use it may be used with this bank's
    // own layout and with no other class.
    return static_cast<const TDOZuBancoBradescoSICOOB &>(c.Banco).Valores();
}

QString PessoaAvalista(TDOZuPessoa APessoa)
{
    // A guarantor who is neither a person nor a company, as when there is none, gives "00".
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("00");
}

QString PrimeiraLinha(const TDOZuTitulo &ATitulo)
{
    // A title without messages gives an empty text, as position 0 does not exist in an empty list.
    return ATitulo.Mensagem().Count() > 0 ? ATitulo.Mensagem().Strings(0) : QString();
}

QString Endereco(const TDOZuSacado &ASacado)
{
    // An empty part still keeps its separator, so a missing house number leaves two spaces in a
    // row. The detail has 40 positions for the result, 275 to 314, so the city and state at the
    // end are the first to be lost in a long address.
    return QStringList{ASacado.Logradouro(), ASacado.Numero(), ASacado.Bairro(), ASacado.Cidade(), ASacado.UF()}.join(u' ');
}

// Agency and its digit are joined before the field is filled, so 1234 and 5 are sent as 12345.
// Header and detail share this source and the next one, which keeps the assignor the same in both.
DEFINIR_FONTE(kAgencia, "Cedente.Agencia", c.Cedente().Agencia() + c.Cedente().AgenciaDigito())
DEFINIR_FONTE(kCodigoCedente, "Cedente.CodigoCedente", c.Cedente().CodigoCedente())

// clang-format off
constexpr TCampoBoleto kCedenteHeader[] = {
    { 27,  39, Num,     kAgencia},
    { 40,  46, Num,     kCodigoCedente},
};
// Positions 77 to 79 carry the correspondent's number and not fpNumero; returns are checked
// against the same number.
constexpr TCampoBoleto kBancoHeader[] = {
    { 77,  79, Num,     FONTE("Banco.NumeroCorrespondente", c.Banco.NumeroCorrespondente())},
    { 80,  94, Alfa,    "BANCOOB"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 108, Brancos},
    {109, 110, Fixo,    "SX"},
};
// Blanks 322 to 366 of the message record; together with the zeros below it leaves 367 to 369 as
// the standard layout has them.
constexpr TCampoBoleto kFimMensagem[] = {{322, 366, Brancos}};
// Twenty-five zeros, up to the position before the record's sequence number at 395.
constexpr TCampoBoleto kZerosMensagem[] = {{370, 394, Zeros}};
// Each entry names a record, the position where the replacement starts and the new fields. That
// position has to equal the first field's start, as 27, 77, 322 and 370 do.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader},
    {TTipoRegistroCnab::Detalhe2, 322, kFimMensagem},
    {TTipoRegistroCnab::Detalhe2, 370, kZerosMensagem},
};
// The fields cover positions 1 to 400 without gaps or overlaps, so widening one means moving its
// neighbours. SeuNumero and NumeroDocumento stand in for each other when one is empty. In position
// 93 a slip issued by the client gives "2" and the other cases give "1".
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Zeros},
    { 21,  30, Num,     kAgencia},
    { 31,  37, Num,     kCodigoCedente},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    { 63,  70, Zeros},
    { 71,  81, AlfaZeros, VALOR(NossoNumero)},
    { 82,  82, Alfa,    VALOR(Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Alfa,    FONTE("Cedente.ResponEmissao",
                              c.Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1"))},
    { 94,  94, Fixo,    "N"},
    { 95, 108, Brancos},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento().isEmpty() ? c.T().SeuNumero()
                                                                                     : c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    VALOR(Instrucoes)},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Zeros},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "00"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {315, 326, Alfa,    FONTE("Mensagem", PrimeiraLinha(c.T()))},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 335, Brancos},
    {336, 349, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {350, 351, Alfa,    FONTE("SacadoAvalista.Pessoa", PessoaAvalista(c.T().Sacado().SacadoAvalista().Pessoa()))},
    {352, 394, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().Avalista())},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// The detail is replaced as a whole, unlike the header and message records, where single ranges
// are exchanged. LinhaMaisUm numbers it one above the line count in the context.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBradescoSICOOB::LayoutCnab400() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The standard layout comes first, then the exchanged ranges and the replaced detail.
    static const TLayoutCnabBoleto lLayout("Bradesco SICOOB CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

// --- CNAB 400 return

namespace {

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using W = const TLidoCnab;

// Needs a title in the context, so it belongs in the fields and steps of a detail; the header's
// readers write to the context or to the slip component instead.
TDOZuTitulo &T(C &c) { return *c.Titulo; }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    {101, 104, L::Aparado,    "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    {105, 105, L::ComoLido,   "AgenciaDigito", [](C &c, W &l) { c.AgenciaDigito = l.Texto.toString(); }},
    {106, 112, L::Aparado,    "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    {113, 113, L::ComoLido,   "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
    {109, 113, L::Inteiro,    "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The assignor's registration is read from the first detail, as the header table has no field for
// it. LerHeaderRetorno400 needs its kind and document.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    CNAB400_RETORNO_INSCRICAO,
};
// The number takes positions 76 to 81, six characters as in fpTamanhoMaximoNossoNum: in the
// remittance's 71 to 81 that is the part after year and agreement, 000345 of 24012000345. A due
// date starting with "00" and a credit date of zeros leave the title's date as it was.
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", ComumCnab400::LerOcorrencia},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {147, 152, L::DataDDMMYY, "Vencimento",      [](C &c, W &l) { if (l.Texto.left(2) != u"00") T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB_TEXTO_RETORNO(76, 81, NossoNumero),
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, W &l) { if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
    CNAB400_RETORNO_VALORES,
    CNAB400_RETORNO_DESPESAS_IOF,
};
// clang-format on

}  // namespace

void TDOZuBancoBradescoSICOOB::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Three characters are read from the position given by the return's description, 77, and must
    // be 756. Text that is not a number gives -1, which never matches, so a blank header is
    // refused as well.
    if (LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1) != fpNumeroCorrespondente)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

void TDOZuBancoBradescoSICOOB::LerRetorno400(TStringList &ARetorno)
{
    // Lengths are checked before the base class reads, because the fields are cut at fixed
    // positions and a short line would shift or lose them.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoBradescoSICOOB::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Called before the setters, so data refused with an exception do not reach the assignor.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, c.Documento, false);
    // The kind first: a CPF's fourteen zero-filled positions validate as a CPF only then.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // The rest comes from the return file and overwrites what the assignor held before, empty
    // texts included.
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void TDOZuBancoBradescoSICOOB::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Runs on a detail line once its title is in the context; the occurrence code held there
    // decides how the motives are read.
    ComumCnab400::LerMotivos(c.Banco, ALinha, c.CodigoOcorrencia, T(c), kPrimeiroMotivoSempre, false);
}

const TRetornoCnabBoleto &TDOZuBancoBradescoSICOOB::RetornoCnab400() const
{
    // A line of type 1 opens a new title and fills it from the detail table. No other type has an
    // entry here, so other lines add no titles through this description.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalheRetorno400}};
    // The 400 is the line length and the 77 the start of the bank number that ConferirBancoRetorno
    // reads. A change of header layout has to be made here and in the field table together.
    static constexpr TRetornoCnabBoleto lRetorno{"Bradesco SICOOB retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}
