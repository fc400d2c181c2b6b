// Rendimento: numbers, code tables and the CNAB 400 both ways as tables (header, detail 1 with
// its seven-digit sequence, message record 2, trailer; the return's detail 1).
#include "boleto/bancos/DOZuBancoRendimento.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidacao Normal"},
    {"07", toRetornoLiquidadoParcialmente},
    {"09", toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixa por ter sido liquidado"},
    {"11", toRetornoTituloEmSer},
    {"12", toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Baixa Rejeitada"},
    {"16", toRetornoBaixadoFrancoPagamento, "16-Instrução Rejeitada"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {"23", toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {"40", toRetornoBaixaPorProtesto, "40-Tarifa de Entrada (debitada na Liquidação) "},
    {"41", toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"42", toRetornoRetiradoDeCartorio},
    {"43", toRetornoDespesasProtesto, "43-Baixado por ter sido protestado"},
};
// Codes written in a remittance. They are not interchangeable with kRemessaLida:
// toRemessaAlterarValorTitulo is written here as "20" and read there from "47".
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"03", toRemessaProtestoFinsFalimentares}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto}, {"20", toRemessaAlterarValorTitulo}, {"23", toRemessaTransferenciaCarteira},
    {"24", toRemessaDevTransferenciaCarteira}, {"31", toRemessaOutrasOcorrencias},
};
// Codes understood when a remittance code is turned into a type. "10" has a row here alone, so
// changing one of the two tables does not change the other.
constexpr TOcorrencia kRemessaLida[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante}, {"08", toRemessaAlterarNumeroControle},
    {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"47", toRemessaAlterarValorTitulo},
};
// The texts the bank's list is known by; its other codes answer "NNN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoRegistroRecusado, 3, "03-CEP inválido \u2013 Não temos cobrador \u2013 Cobrador não Localizado"},
    {toRetornoRegistroRecusado, 42, "42-Título já existente em nossos registros. Nosso número não aceito"},
    {toRetornoRegistroRecusado, 54, "54-Banco informado não é nosso correspondente 140-142"},
    {toRetornoLiquidadoEmCartorio, 5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoBaixadoFrancoPagamento, 22, "22-Título baixado ou liquidado"},
    {toRetornoBaixadoFrancoPagamento, 38, "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {toRetornoBaixadoFrancoPagamento, 99, "99-Ocorrência desconhecida na remessa"},
};
// Kinds and codes of this bank; the same code can name another kind elsewhere, as "03" is "NS"
// here and "CH" at Pine.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"11", "ND"}, {"12", "DS"}, {"99", "OU"},
};
// clang-format on

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The two defaults cover what has no row: an unknown code reads as toRetornoOutrasOcorrencias,
    // and a type without a code answers "02".
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoOutrasOcorrencias};
    return l;
}

}  // namespace

TDOZuBancoRendimento::TDOZuBancoRendimento(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // These widths must agree with DefineCampoLivreCodigoBarras, where agency, portfolio and
    // number take 4, 2 and 11 characters.
    fpDigito = 2;
    fpNome = QStringLiteral("RENDIMENTO");
    fpNumero = 633;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// Módulo 11 of portfolio and number with weights 2 to 7: remainder 1 is "P", 0 is "0".
QString TDOZuBancoRendimento::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // CalculoPadrao sets the calculator's defaults and has to run first; the next line then limits
    // the weights to 7. The calculator is kept between calls, so both are repeated each time.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(7);
    fpModulo.SetDocumento(ATitulo.Carteira() + ATitulo.NossoNumero());
    fpModulo.Calcular();
    // Portfolio "01" and number "00000000001" sum 1 x 2 + 1 x 7 = 9, remainder 9, digit "2".
    // Number "00000000002" sums 11 and gives "0"; number "00000000011" sums 2 + 3 + 7 = 12,
    // remainder 1, and gives "P".
    const int r = fpModulo.ModuloFinal();
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Agency (4), portfolio (2), number (11), the account's last seven and "0".
QString TDOZuBancoRendimento::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // 4 + 2 + 11 + 7 + 1 = 25 characters. Just the agency and the account are padded, so "12345"
    // enters as "0012345"; portfolio and number must already have their full width on the title.
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(SoDigitos(c.Agencia()), fpTamanhoAgencia, u'0') + ATitulo.Carteira() + ATitulo.NossoNumero() +
           PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

QString TDOZuBancoRendimento::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Portfolio "01" and number "00000000001" print as "01/00000000001-2".
    return ATitulo.Carteira() + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoRendimento::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

TDOZuTipoOcorrencia TDOZuBancoRendimento::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Table codes are two-character text, so 6 is looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoRendimento::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return Ocorrencias().Codigo(ATipoOcorrencia); }

QString TDOZuBancoRendimento::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Found through the code, and the text already begins with it, as in "06-Liquidacao Normal",
    // so a caller should not put the code in front again.
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoRendimento::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Types other than these three answer an empty text whatever the code is. A row added to
    // kMotivos for another type has no effect until that type is let through here.
    if (ATipoOcorrencia != toRetornoRegistroRecusado && ATipoOcorrencia != toRetornoLiquidadoEmCartorio &&
        ATipoOcorrencia != toRetornoBaixadoFrancoPagamento)
        return QString();
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 3);
}

TDOZuTipoOcorrencia TDOZuBancoRendimento::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // A code without a row, "01" included, reads as toRemessaRegistrar.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessaLida, "01", toRemessaRegistrar};
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return l.Membro(c); });
}

double TDOZuBancoRendimento::PercentualMulta(const TDOZuTitulo &ATitulo)
{
    // PercentualMulta holds either a percentage or an amount, and MultaValorFixo tells which; a
    // percentage is returned unchanged.
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lDocumento = ATitulo.ValorDocumento().ToDouble();
    // A fixed fine of 5.00 on a document of 250.00 gives 5 / 250 * 100 = 2 percent. A document
    // value of zero gives 0 and avoids the division.
    return lDocumento > 0 ? ATitulo.PercentualMulta() / lDocumento * 100 : 0;
}

// --- remittance

void TDOZuBancoRendimento::GerarRegistroHeader400(int, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // The list is not cleared here. The header carries a fixed "000001" as its sequence, so the
    // list must be empty when this is called for the numbers to match the lines.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoRendimento::GerarRegistroTransacao400(const TDOZuTitulo &t, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The layout reads these values back while the record is built, so all of them are set before
    // the first MontarRegistro; the next title overwrites them.
    TValores &v = FValores;
    // A type without a row, such as toRemessaNaoProtestar, is sent as "01".
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kMovimento{kMovimentos, "01", toRemessaRegistrar};
    v.Movimento = kMovimento.Codigo(t.OcorrenciaOriginal().Tipo());
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, t.EspecieDoc());
    // Days are counted just when the protest date is set and falls after the due date: due on the
    // 10th and protest on the 15th are five days. The same day, an earlier one or no date gives
    // "00".
    v.ProtestoDias = t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento() ? ComumCnab400::DiasAte(t.Vencimento(), t.DataProtesto())
                                                                               : QStringLiteral("00");
    v.TipoSacado = ComumCnab400::TipoSacado(t, "04");
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &t);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    // The message record begins at the second message line, so a title with one message would
    // produce it without text and gets none.
    if (t.Mensagem().Count() >= 2) {
        // Counted again because the detail was just added; the old count would give both records
        // the same sequence.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

void TDOZuBancoRendimento::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // Has to be the last call: the trailer's sequence is the number of lines already in the list
    // plus one.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

void TDOZuBancoRendimento::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Looks for 633 at the position where this bank's own header writes it. Text that is not a
    // number becomes -1, so a damaged header is refused like another bank's.
    if (LerInteiroCnab(TrechoCnab(AHeader, 77, 79), -1) != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral(" não é um arquivo de retorno do ") + fpNome);
}

// --- tables

using TContextoFontes = TContextoBoleto;

namespace {

using namespace Cnab;

// The cast is not checked at run time, so a layout that reads through it may be used only with a
// context built on a TDOZuBancoRendimento.
const TDOZuBancoRendimento::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoRendimento &>(c.Banco).Valores();
}

QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    // The index counts from zero while the layout's field names count from one: "Mensagem[2]" asks
    // for index 1. A line the title does not have gives an empty text.
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

QString Caracteristica(TDOZuCaracTitulo ACarac)
{
    // The bank names the simple and the bound titles; any other goes as simple.
    return ACarac == tcVinculada ? QStringLiteral("2") : QStringLiteral("1");
}

// Shared by the records that number themselves; the value comes from each record's TSequenciaCnab
// rule and not from the title.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  26, Fixo,    "01REMESSA01COBRANCA       "},
    { 27,  40, Num,     kCodigoCedente},
    { 41,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  94, Fixo,    "633RENDIMENTO     "},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Positions count from 1, include both ends and cover 1 to 400 without gaps, so widening a field
// means moving those after it. The fine code at 90 is "2" even for a fixed fine, because 91-103
// carries PercentualMulta's result: 2 percent with four decimals is written 0000000020000. The
// sequence starts at 394, one column earlier than in the other records.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    VALOR(TipoSacado), ComoGuardado},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  31, Num,     kCodigoCedente},
    { 32,  62, Brancos},
    { 63,  73, Zeros},
    { 74,  89, Brancos},
    { 90,  90, Alfa,    FONTE("CodigoMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 91, 103, Valor(4), FONTE("PercentualMulta", TValorCnab::Real(TDOZuBancoRendimento::PercentualMulta(c.T())))},
    {104, 105, Fixo,    "01"},
    {106, 107, Brancos},
    {108, 108, Alfa,    FONTE("CaracTitulo", Caracteristica(c.T().CaracTitulo()))},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 119, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {120, 120, Brancos},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "633"},
    {143, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Zeros},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    VALOR(TipoSacado), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' + c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 391, Brancos},
    {392, 393, Num,     VALOR(ProtestoDias)},
    {394, 400, Num,     kSequencia},
};
// Four lines of 80 characters fill 3 to 322, the second to the fifth message; later ones are not
// sent, and lines that do not exist leave their columns empty.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  82, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    { 83, 162, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {163, 242, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {243, 322, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {323, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Carries no totals, just the type and its own sequence.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header has no sequence rule because its layout contains a literal "000001". The others take
// the lines before them plus one, so the first detail after the header is 2.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The eight characters are read as one number: "00000042" on a refused entry gives 42 and that
    // row's text. Zero or unreadable text adds nothing. The raw text and the description are added
    // together, which keeps the two lists in step. The description depends on the occurrence type,
    // so that must be set on the title beforehand.
    const qint64 lMotivo = LerInteiroCnab(TrechoCnab(ALinha, 378, 385), 0);
    if (lMotivo > 0) {
        T(c).MotivoRejeicaoComando().Add(Trecho(ALinha, 378, 385));
        T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), int(lMotivo)));
    }
    // The credit date's presence is told by 296-301, its value is at 386-391.
    if (LerInteiroCnab(TrechoCnab(ALinha, 296, 301), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 386, 2, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// Columns 27-46 are read twice, whole as the issuer's code and in part as agency (27-30) and
// account (31-37). The issuer's data stays in the context until LerHeaderRetorno has checked it,
// while file number and date go straight to the boleto.
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 27,  46, L::Aparado,  "CodigoCedente", [](C &c, Lido &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,  "Agencia",       [](C &c, Lido &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  37, L::Aparado,  "Conta",         [](C &c, Lido &l) { c.Conta = l.Texto.toString(); }},
    {109, 113, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The issuer's document is taken from a detail line. The order matters: the type of registration
// must be known before the document is cut.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, Lido &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, Lido &l) {
        // Type 1 is an individual, whose 11-digit CPF stands right-aligned in 14 columns, so the
        // first three are dropped; otherwise all 14 are kept.
        c.Documento = (c.TipoInscricao == 1 ? l.Texto.mid(3) : l.Texto).toString(); }},
};
// Each row puts one slice of the line into the current title. ValorMoraJuros is written out
// because its setter gets a double, unlike the amounts handled by the macro.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    {117, 126, L::Aparado,  "NumeroDocumento", [](C &c, Lido &l) { T(c).SetNumeroDocumento(l.Texto.toString()); }},
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, Lido &l) {
        // The type set here is what LerDetalhe later uses to choose the text of the refusal.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_TEXTO_RETORNO(63, 71, NossoNumero),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
};
// A line of type "1" opens a new title; LerDetalhe handles the refusal motive and the credit date,
// which depend on more than one column.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // Line lengths are checked first, since every later read relies on fixed columns.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The code is compared at 14 digits, as the remittance writes it: "123" must appear as
    // "00000000000123". The check is skipped when the issuer is to be taken from the file, and it
    // comes before any change, so a refused file leaves the issuer as it was.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != PadLeft(lCedente.CodigoCedente(), 14, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido."));
    // Set in both modes, and any value other than 1 counts as a company; the remaining data
    // replaces the issuer's just when LeCedenteRetorno is on.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetConta(c.Conta);
    }
}

// Ties the return tables together. LerHeaderRetorno uses the registration type and document that
// kPrimeiroDetalhe reads, so it depends on the first detail as well as on the header.
constexpr TRetornoCnabBoleto kRetorno{"Rendimento retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoRendimento::LayoutCnab400() const
{
    // Built on the first call and then shared by all objects of the class, so it can hold no data
    // of a single title; that comes in through the context.
    static const TLayoutCnabBoleto lLayout("Rendimento CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

const TRetornoCnabBoleto &TDOZuBancoRendimento::RetornoCnab400() const { return kRetorno; }
