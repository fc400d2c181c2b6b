/*
 * Turns titles into Pine's CNAB 400 remittance lines and gives the numbers, digits and code tables
 * that the boleto and the return need. For each title the detail method first works out the values
 * that need a decision, keeps them in FValores, and then has the layout write one to several
 * records from them. A remittance is built header first, then the titles, then the trailer,
 * because each record after the header is told how many lines stand before it. FCorrespondente and
 * the virtual hooks let a derived class change numbers and issuer codes while keeping this flow.
 */
#include "boleto/bancos/DOZuBancoPine.h"

#include "Exception.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "Entrada Confirmada"},
    {"01", toRetornoRegistroConfirmado},
    {"03", toRetornoRegistroRecusado, "Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "Liquidação Normal"},
    {"08", toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {"09", toRetornoBaixaAutomatica, "Baixa Automática"},
    {"10", toRetornoBaixaPorTerSidoLiquidado, "Baixa por ter sido liquidado"},
    {"12", toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {"16", toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "Confirma Recebimento de Ordem de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {"22", toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {"23", toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {"24", toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {"28", toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "Débito de Tarifas/Custas \u2013 Correspondentes"},
    {"40", toRetornoTarifaDeRelacaoDasLiquidacoes, "Tarifa de Entrada (debitada na Liquidação)"},
    {"43", toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
    {"96", toRetornoTarifaInstrucao, "Tarifa Sobre Instruções \u2013 Mês anterior"},
    {"97", toRetornoTarifaMensalBaixasCarteira, "Tarifa Sobre Baixas \u2013 Mês Anterior"},
};
// The texts the bank's list is known by; its other codes answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoBaixaRejeitada, 5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoInstrucaoRejeitada, 5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {toRetornoInstrucaoRejeitada, 99, "99-Ocorrência desconhecida na remessa."},
    {toRetornoRegistroRecusado, 5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {toRetornoRegistroRecusado, 14, "14-Registro em duplicidade"},
    {toRetornoRegistroRecusado, 28, "28-Seu número não informado"},
    {toRetornoRegistroRecusado, 87, "87-Excede Prazo máximo entre emissão e vencimento"},
};
// Searched both ways: by the kind's letters in CodigoEspecieDoc and by number in
// CodigoToEspecieDoc, so codes and letters must both stay unique.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RE"}, {"08", "AS"}, {"12", "DS"}, {"31", "CD"},
    {"99", "OU"},
};
// clang-format on

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // Static, so the reference handed back stays valid after the call.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "", toTipoOcorrenciaNenhum};
    return l;
}

QString Dias(TDateTime AVencimento, TDateTime AData)
{
    // A date of zero means none was set and gives "00"; a due date on the 10th and a date on the
    // 15th give "05".
    return AData > 0 ? PadLeft(QString::number(DaysBetween(AVencimento, AData)), 2, u'0') : QStringLiteral("00");
}

}  // namespace

TDOZuBancoPine::TDOZuBancoPine(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNome = QStringLiteral("Pine");
    fpNumero = 643;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

QString TDOZuBancoPine::GetLocalPagamento()
{
    return FCorrespondente ? QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso")
                           : QStringLiteral("Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL");
}

// --- numbers

// Módulo 10 of agency, portfolio and number, weights 2 and 1 from the right.
QString TDOZuBancoPine::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The calculator is a member kept between calls, so weights and formula are set again each
    // time. Starting at 2 gives the rightmost digit weight 2: "1234" sums 8 + 3 + 4 + 1 = 16, and
    // the usual módulo 10 digit is 4.
    fpModulo.SetMultiplicadorInicial(1);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorAtual(2);
    fpModulo.SetFormulaDigito(frModulo10);
    fpModulo.SetDocumento(Boleto().Cedente().Agencia() + ATitulo.Carteira() + ATitulo.NossoNumero());
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

// Agency (4), portfolio (3), the operation's last seven, number (10) and digit.
QString TDOZuBancoPine::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The widths add up to 4 + 3 + 7 + 10 + 1 = 25, the length of a Brazilian barcode's free
    // field. Portfolio and number are not padded here, so the title must already hold them at 3
    // and 10 characters.
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(SoDigitos(c.Agencia()), 4, u'0') + ATitulo.Carteira() + PadLeft(c.Operacao().right(7), 7, u'0') +
           ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoPine::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoPine::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'/' + c.CodigoCedente();
}

QString TDOZuBancoPine::MontarNossoNumeroRemessa(const TDOZuTitulo &ATitulo)
{
    // A ten-character number and its digit make 11, and 16 blanks complete the 27 of the field.
    // When the client does not issue the boleto, eleven zeros hold the same width, so the columns
    // after it do not move.
    const QString lNumero = Boleto().Cedente().ResponEmissao() == tbCliEmite
                                ? ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo)
                                : QString(11, u'0');
    return lNumero + QString(16, u' ');
}

QString TDOZuBancoPine::DefineIndicadorEmissao()
{
    // Tests the same condition as MontarNossoNumeroRemessa and must keep doing so: "D" goes with a
    // filled number, "1" with the zeros.
    return Boleto().Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("D") : QStringLiteral("1");
}

void TDOZuBancoPine::AtribuirNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // Ten characters, the number without its digit.
    ATitulo.SetNossoNumero(Trecho(ALinha, 63, 72));
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoPine::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character text, so the number 2 is looked up as "02".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoPine::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return Ocorrencias().Codigo(ATipoOcorrencia); }

QString TDOZuBancoPine::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and from code to text: toRetornoBaixaRejeitada becomes "15", then
    // "Baixa Rejeitada".
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoPine::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The type is part of the key because one number has several meanings: 5 is a repeated
    // write-off request under toRetornoBaixaRejeitada but an invalid due date under
    // toRetornoRegistroRecusado.
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 2);
}

QString TDOZuBancoPine::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    // A numeric text such as "05" becomes 5 and takes the table's route; "AA" fails the conversion
    // and answers "AA - Outros Motivos".
    bool lNumero = false;
    const int lCodigo = ACodMotivo.toInt(&lNumero);
    return lNumero ? CodMotivoRejeicaoToDescricao(ATipoOcorrencia, lCodigo) : ACodMotivo + QStringLiteral(" - Outros Motivos");
}

QString TDOZuBancoPine::DefineCodigoOcorrenciaRemessa(TDOZuTipoOcorrencia ATipo)
{
    // Types without a case, toRemessaRegistrar among them, go as "01". A new instruction needs its
    // own case, or it is sent with the registration code.
    switch (ATipo) {
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaNaoProtestar: return QStringLiteral("10");
    case toRemessaSustarProtesto: return QStringLiteral("18");
    case toRemessaAlterarValorTitulo: return QStringLiteral("47");
    default: return QStringLiteral("01");
    }
}

// Compared exactly: a kind without a row goes as written, trimmed.
QString TDOZuBancoPine::CodigoEspecieDoc(const QString &AEspecie)
{
    return ComumCnab400::CodigoEspecie(kEspecies, AEspecie).trimmed();
}

QString TDOZuBancoPine::CodigoToEspecieDoc(int ACodigo)
{
    // Codes are compared as numbers, so 1 finds "01"; a code without a row answers "OU".
    for (const TCodigoTexto<const char *> &e : kEspecies)
        if (QString::fromLatin1(e.Codigo).toInt() == ACodigo)
            return QString::fromLatin1(e.Membro);
    return QStringLiteral("OU");
}

// --- remittance

void TDOZuBancoPine::GerarRegistroHeader400(int, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // The header has to come before any title, since this call would erase the records already in
    // the list.
    ARemessa.Clear();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoPine::GerarRegistroTransacao400(const TDOZuTitulo &t, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // One FValores serves all titles and is overwritten by each, so a field set in one branch must
    // be set in the other too, or the previous title's value would be written.
    TValores &v = FValores;
    if (t.PercentualMulta() > 0) {
        const bool lFixo = t.CodigoMulta() == cmValorFixo;
        v.MultaCodigo = lFixo ? QStringLiteral("1") : QStringLiteral("2");
        // The unit depends on the code: a fixed fine of 2.00 is stored as 200 cents, while 2
        // percent is stored as 20000, with four decimals.
        v.Multa = qint64(Round(t.PercentualMulta() * (lFixo ? 100 : 10000)));
        v.MultaDias = Dias(t.Vencimento(), t.DataMulta());
    } else {
        v.MultaCodigo = QStringLiteral("0");
        v.Multa = 0;
        v.MultaDias = QStringLiteral("00");
    }
    // The client's own number has priority; the document number is used when that is empty.
    v.Documento = t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero();
    v.ProtestoDias = Dias(t.Vencimento(), t.DataProtesto());
    // Needs both a positive discount and a date; with either one lacking, the date goes as six
    // zeros.
    v.DataDesconto = t.ValorDesconto() > Currency() && t.DataDesconto() > 0 ? FormatDateTime(QStringLiteral("ddmmyy"), t.DataDesconto())
                                                                            : QStringLiteral("000000");
    // Instruction "94" in either position puts the first message line in the field that otherwise
    // carries the guarantor's name.
    const bool l94 = t.Instrucao1() == u"94" || t.Instrucao2() == u"94";
    v.Movimento = DefineCodigoOcorrenciaRemessa(t.OcorrenciaOriginal().Tipo());
    v.Especie = CodigoEspecieDoc(t.EspecieDoc());
    const TStringList &m = t.Mensagem();
    v.MensagemOuAvalista = l94 ? (m.Count() > 0 ? m.Strings(0) : QString()) : t.Sacado().SacadoAvalista().NomeAvalista();
    v.NossoNumero = MontarNossoNumeroRemessa(t);
    v.Indicador = DefineIndicadorEmissao();
    v.Mensagens.clear();
    // Starts at the second line under "94", as the first is already in the detail. The limit of
    // five is on the index: seven messages give five lines normally and four (1 to 4) under "94".
    for (int i = l94 ? 1 : 0; i < qMin(m.Count(), 5); ++i)
        v.Mensagens << m.Strings(i);

    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &t);
    // Counted again before each record, because the list has grown by one; after the header alone
    // it is 1.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    if (!v.Mensagens.isEmpty()) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe2), c));
    }
    // Skipped for the correspondent variant and for a name that is empty or just blanks.
    if (!FCorrespondente && !t.Sacado().SacadoAvalista().NomeAvalista().trimmed().isEmpty()) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe5), c));
    }
    // One record per group of invoices; v.NFe must hold the group before the record is built, and
    // a title without groups adds nothing.
    for (const QStringList &lGrupo : ComumCnab400::GruposNFe400(t)) {
        v.NFe = lGrupo;
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe4), c));
    }
}

void TDOZuBancoPine::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // Counts every line so far, so this call has to come after the last title.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

void TDOZuBancoPine::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Compared with the literal 643 and not with fpNumero, because the Bradesco variant sets
    // fpNumero to 237 and still reads Pine's files. Unreadable text becomes -1 and is refused as
    // well.
    if (LerInteiroCnab(TrechoCnab(AHeader, 77, 79), -1) != 643)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do Banco Pine"));
}
