/*
 * Builds the bank's nosso número, barcode free field and remittance records, and locates and
 * translates the fields of its return files. Writing runs in two stages: the header writers fill
 * FArquivo from the assignor, then each transaction writer fills FValores from its title before
 * assembling records from the layout tables. The header must therefore come before the titles.
 * Cnab240() selects between the two formats for columns and most code tables. The nosso-número
 * width is shared state that reading a return can change.
 */
#include "boleto/bancos/DOZuBancoItau.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/CarteirasItau.h"
#include "boleto/bancos/TabelasBancoItau.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// The direct-mail portfolios, written as records 61 and 62.
bool CarteiraDireta(const QString &ACarteira)
{
    static constexpr const char *kCarteiras[] = {"102", "103", "107", "172", "173", "196"};
    // Only surrounding blanks are ignored: "102 " matches, while "0102" does not.
    const QString lCarteira = ACarteira.trimmed();
    for (const char *c : kCarteiras)
        if (lCarteira == QLatin1StringView(c))
            return true;
    return false;
}

bool DepoisDoVencimento(TDateTime AData, const TDOZuTitulo &ATitulo)
{
    // A date of zero means not set. The comparison is strict, so a date equal to the due date does
    // not count as after it.
    return AData > 0 && AData > ATitulo.Vencimento();
}

QString DataSe(bool ACondicao, TDateTime AData, const char *APadrao)
{
    // The zeros take the length of the pattern, which keeps the fixed-width field in place:
    // "ddmmyy" gives six zeros and "ddmmyyyy" gives eight.
    return ACondicao && AData > 0 ? DataOuZeros(AData, APadrao) : QString(int(qstrlen(APadrao)), u'0');
}

}  // namespace

TDOZuBancoItau::TDOZuBancoItau(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO ITAU SA");
    fpNumero = 341;
    // Only the starting width: DefineNossoNumeroRetorno later sets it to 8 or 9, and the padding
    // that uses this member follows it.
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    fpModuloMultiplicadorInicial = 1;
    fpModuloMultiplicadorFinal = 2;
    fpModuloMultiplicadorAtual = 2;
    fpCodigosMoraAceitos = QStringLiteral("123590919305");
}

// Asked again at each call and never cached. Return columns and occurrence tables follow this
// remittance setting too, so it has to match the format of the return being read.
bool TDOZuBancoItau::Cnab240() const { return Boleto().LayoutRemessa() == c240; }

// --- numbers

QString TDOZuBancoItau::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // Selects the formula on the shared fpModulo as a side effect, so the digit taken over the
    // returned text uses módulo 10.
    fpModulo.SetFormulaDigito(frModulo10);
    const QString lNumero = PadLeft(ATitulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    if (CarteirasItau::DigitoSemConta(ATitulo.Carteira()))
        return ATitulo.Carteira() + lNumero;
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // Agency and account go in as stored, without the account digit. Agency 1234, account 56789,
    // portfolio 109 and number 12 give "1234" "56789" "109" "00000012" run together.
    return lCedente.Agencia() + lCedente.Conta() + ATitulo.Carteira() + lNumero;
}

QString TDOZuBancoItau::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    QString lTexto = ATitulo.Carteira() + PadLeft(ATitulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    // The slash goes in first because the dash position counts it: "10900000012" becomes
    // "109/00000012", then "109/00000012-" before the digit. The qMin caps matter for short text,
    // since QString::insert past the end would fill the gap with spaces.
    lTexto.insert(qMin<qsizetype>(3, lTexto.size()), u'/');
    lTexto.insert(qMin<qsizetype>(12, lTexto.size()), u'-');
    return lTexto + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoItau::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The barcode's free field has 25 positions: 3 portfolio, 8 number, 1 digit, 4 agency, 5
    // account, 1 account digit and 3 zeros. Only the number is padded here, so the other parts
    // must already have their full width. The literal 8 keeps this independent of the width a
    // return may have set.
    return ATitulo.Carteira() + PadLeft(ATitulo.NossoNumero(), 8, u'0') + CalcularDigitoVerificador(ATitulo) +
           SoDigitos(lCedente.Agencia() + lCedente.Conta() + lCedente.ContaDigito()) + QStringLiteral("000");
}

QString TDOZuBancoItau::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return lCedente.Agencia() + u'/' + lCedente.Conta() + u'-' + lCedente.ContaDigito();
}

QString TDOZuBancoItau::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    if (Cnab240())
        return TabelasBancoItau::Especies(true).CodigoDoTexto(ATitulo.EspecieDoc());
    // CNAB 400 compares the trimmed kind exactly.
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    // The first matching row wins and case matters; a kind that matches no row ends as "99".
    for (const TCodigoTexto<const char *> &l : TabelasBancoItau::Especies(false).Linhas)
        if (lEspecie == QLatin1StringView(l.Membro))
            return QString::fromLatin1(l.Codigo);
    return QStringLiteral("99");
}

QString TDOZuBancoItau::DefineTipoSacado(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.Sacado().Pessoa()) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TDOZuBancoItau::DefineTipoInscricaoEmpresa(const TDOZuTitulo &ATitulo) const
{
    // Punctuation is dropped before measuring, so a CNPJ typed with 18 characters counts as 14.
    // Only the length decides the code; the check digits are not verified.
    const QString lAvalista = LetrasEDigitos(ATitulo.Sacado().SacadoAvalista().CNPJCPF());
    if (!Cnab240() && !lAvalista.isEmpty())
        return lAvalista.size() == 11 ? QStringLiteral("3") : lAvalista.size() == 14 ? QStringLiteral("4")
                                                                                      : QStringLiteral("9");
    switch (Boleto().Cedente().TipoInscricao()) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TDOZuBancoItau::DefineCodigoProtestoNegativacao(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: return QStringLiteral("1");
    case cnProtestarUteis: return QStringLiteral("2");
    case cnNaoProtestar: return QStringLiteral("3");
    case cnNegativar: return QStringLiteral("7");
    case cnNaoNegativar: return QStringLiteral("8");
    // "0" is more than a filler: DefineDadosProtestoNegativacao lets a title with this code use
    // its payment limit date.
    default: return QStringLiteral("0");
    }
}

TDOZuBancoItau::TProtesto TDOZuBancoItau::DefineDadosProtestoNegativacao(const TDOZuTitulo &ATitulo) const
{
    const QString lCodigo = DefineCodigoProtestoNegativacao(ATitulo);
    if (lCodigo == QLatin1StringView("7"))
        return {ATitulo.DataNegativacao(), QString::number(ATitulo.DiasDeNegativacao())};
    // Tested before the protest branch, so a payment limit wins over a protest date when no code
    // is set. Due on the 10th with a limit on the 15th gives "5", without padding.
    if (lCodigo == QLatin1StringView("0") && ATitulo.DataLimitePagto() > 0)
        return {ATitulo.DataLimitePagto(), QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataLimitePagto()))};
    // Codes "1" and "2" arrive here, and so does "0" without a payment limit. "3" and "8" fall
    // through to a zero date, which PrepararTitulo turns into "00" days.
    if (lCodigo != QLatin1StringView("3") && lCodigo != QLatin1StringView("8"))
        return {ATitulo.DataProtesto(), QString::number(ATitulo.DiasDeProtesto())};
    return {};
}

QString TDOZuBancoItau::DefineInstrucoesProtestoBaixa(const TDOZuTitulo &ATitulo)
{
    if (DepoisDoVencimento(ATitulo.DataProtesto(), ATitulo)) {
        if (ATitulo.TipoDiasProtesto() == diCorridos)
            return QStringLiteral("81");
        if (ATitulo.TipoDiasProtesto() == diUteis)
            return QStringLiteral("82");
        // A protest date after the due date settles the result even when its kind of days is
        // neither of the two above; the negativation date is then not looked at.
        return QString();
    }
    return DepoisDoVencimento(ATitulo.DataNegativacao(), ATitulo) ? QStringLiteral("66") : QString();
}

// --- returns

int TDOZuBancoItau::DefinePosicaoNossoNumeroRetorno() { return Cnab240() ? 41 : 86; }
int TDOZuBancoItau::DefinePosicaoCarteiraRetorno() { return Cnab240() ? 38 : 83; }

QString TDOZuBancoItau::DefineNossoNumeroRetorno(const QString &ARetorno)
{
    // The width stays after the return: the next numbers are read and printed with it.
    fpTamanhoMaximoNossoNum = Boleto().LerNossoNumeroCompleto() ? 9 : 8;
    // The 1-based column becomes a 0-based index. In CNAB 400 that is index 85, covering columns
    // 86 to 93, or to 94 when the complete number is read.
    return ARetorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, fpTamanhoMaximoNossoNum);
}

void TDOZuBancoItau::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    if (ARetorno.Tamanho != 400)
        return TDOZuBancoClass::ConferirBancoRetorno(AHeader, ARetorno);
    // The fallback of -1 can never equal a bank number, so a header with no readable number in
    // columns 77 to 79 is rejected as well.
    if (LerInteiroCnab(TrechoCnab(AHeader, 77, 79), -1) != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoItau::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return TabelasBancoItau::CodOcorrenciaToTipo(ACodOcorrencia, Cnab240());
}

QString TDOZuBancoItau::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoItau::TipoOcorrenciaToCod(ATipoOcorrencia, Cnab240());
}

QString TDOZuBancoItau::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoItau::DescricaoOcorrencia(ATipoOcorrencia, Cnab240());
}

QString TDOZuBancoItau::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // No format flag is passed, unlike the three lookups above: the reason texts do not depend on
    // Cnab240().
    return TabelasBancoItau::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoItau::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoItau::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoItau::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The code found here becomes Valores().Movimento, which also decides whether a title may get
    // a segment R.
    return TabelasBancoItau::MovimentosRemessa(Cnab240()).Codigo(ATipoOcorrencia);
}

QString TDOZuBancoItau::CodigoLiquidacao_Descricao(const QString &ACodLiquidacao)
{
    return TabelasBancoItau::DescricaoLiquidacao(ACodLiquidacao);
}

// --- remittances

void TDOZuBancoItau::PrepararArquivo()
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // Agency and account are reduced to digits while the account digit is kept as stored. Only the
    // header writers call this method, so a change to the assignor after the header does not reach
    // FArquivo.
    FArquivo.Agencia = SoDigitos(lCedente.Agencia());
    FArquivo.Conta = SoDigitos(lCedente.Conta());
    FArquivo.ContaDigito = lCedente.ContaDigito();
}

void TDOZuBancoItau::PrepararTitulo(const TDOZuTitulo &ATitulo, bool A240)
{
    // Values are gathered in a local and moved into FValores at the end. Nothing from the previous
    // title can linger, and an exception midway leaves the old set whole.
    TValores v;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    v.Especie = DefineEspecieDoc(ATitulo);
    const char *lPadrao = A240 ? "ddmmyyyy" : "ddmmyy";
    // A date is written only when its amount is positive: a title with an interest date but no
    // interest gets zeros.
    v.DataJuros = DataSe(ATitulo.ValorMoraJuros() > 0, ATitulo.DataMoraJuros(), lPadrao);
    v.DataDesconto = DataSe(ATitulo.ValorDesconto() > Currency(), ATitulo.DataDesconto(), lPadrao);
    v.Empresa = DefineTipoInscricaoEmpresa(ATitulo);
    v.TipoSacado = DefineTipoSacado(ATitulo);
    v.TipoAvalista = DefineTipoSacadoAvalista(ATitulo);
    v.CodigoProtesto = DefineCodigoProtestoNegativacao(ATitulo);
    const TProtesto lProtesto = DefineDadosProtestoNegativacao(ATitulo);
    // Days count only if their date falls after the due date. A protest date on or before it, or
    // no date, gives "00" whatever the title's day count says.
    v.DiasProtesto = DepoisDoVencimento(lProtesto.Data, ATitulo) ? lProtesto.Dias : QStringLiteral("00");
    v.Digito = CalcularDigitoVerificador(ATitulo);
    if (!A240) {
        v.Instrucao1 = ATitulo.Instrucao1().trimmed();
        v.Instrucao2 = ATitulo.Instrucao2().trimmed();
        // The protest code fills an empty first instruction; the title keeps its own.
        const QString lInstrucao = DefineInstrucoesProtestoBaixa(ATitulo);
        // Padding makes "", "0" and "00" all count as empty, so an instruction set on the title is
        // never overwritten. The second instruction is left alone.
        if (!lInstrucao.isEmpty() && PadLeft(v.Instrucao1, 2, u'0') == QLatin1StringView("00"))
            v.Instrucao1 = lInstrucao;
        QStringList lLinhas;
        const TStringList &lMensagem = ATitulo.Mensagem();
        for (int i = 0; i < lMensagem.Count(); ++i)
            lLinhas << lMensagem.Strings(i).trimmed() + u' ';
        // Lines are joined with single blanks and then cut: "Pagar ate" and "o dia 10" become
        // "Pagar ate o dia 10". Anything past 30 characters is lost, even where the field is 40
        // wide.
        const QString lMsg = lLinhas.join(QString()).trimmed().left(30);
        const auto lEh = [&](const char *c) {
            return v.Instrucao1 == QLatin1StringView(c) || v.Instrucao2 == QLatin1StringView(c);
        };
        // Either instruction may hold the code, and "94" wins over "93". Both branches aim at 40
        // columns: the message padded to 40, or 30 of text, 4 blanks and the six-digit interest
        // date.
        if (lEh("94"))
            v.Campo352 = PadRight(lMsg, 40, u' ');
        else
            v.Campo352 = PadRight(lEh("93") ? lMsg : ATitulo.Sacado().SacadoAvalista().NomeAvalista(), 30, u' ') +
                         QStringLiteral("    ") + v.DataJuros;
    }
    FValores = std::move(v);
}

void TDOZuBancoItau::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Must run before the base writer, so that the header is built from this assignor and not from
    // values left by an earlier file.
    PrepararArquivo();
    TDOZuBancoClass::GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

void TDOZuBancoItau::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Has to precede the first record, because the fields read Valores() and would otherwise show
    // the previous title.
    PrepararTitulo(ATitulo, false);
    TContextoBoleto c(*this, &ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    const auto lAcrescentar = [&](TTipoRegistroCnab ATipo) {
        // Refreshed before every record, since one title can add several. With only a header in
        // the list the first record sees 1, the next sees 2.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(ATipo), c));
    };
    if (CarteiraDireta(ATitulo.Carteira())) {
        lAcrescentar(TTipoRegistroCnab::Detalhe4);
        // The count is taken after record 61 was added, so it equals that record's number. With a
        // header and record 61 it is 2, and record 62 gets sequence 3.
        const QString lMensagens = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
        // An empty string means the title has no message; adding it would put a blank line in the
        // file and shift the count used for later records.
        if (!lMensagens.isEmpty())
            ARemessa.Add(lMensagens);
        // Direct-mail titles stop here, so the penalty, PIX and e-mail or guarantor records below
        // are not written for them.
        return;
    }
    lAcrescentar(TTipoRegistroCnab::Detalhe1);
    if (ATitulo.PercentualMulta() > 0)
        lAcrescentar(TTipoRegistroCnab::Detalhe2);
    if (!Boleto().Cedente().PIX().Chave().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe3);
    // One record serves both purposes: an e-mail or a guarantor's document is enough to write it.
    if (!ATitulo.Sacado().Email().isEmpty() || !ATitulo.Sacado().SacadoAvalista().CNPJCPF().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe5);
}

// Record 62 (the message lines of a direct-mail title), numbered after record 61.
QString TDOZuBancoItau::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    if (ATitulo.Mensagem().Count() == 0)
        return QString();
    TContextoBoleto c(*this, &ATitulo);
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe7), c);
}

QString TDOZuBancoItau::GerarRegistroHeader240(int ANumeroRemessa)
{
    PrepararArquivo();
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

QString TDOZuBancoItau::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo(ATitulo, true);
    // The totals grow with each call, so generating the same title twice would count it twice.
    fpQtdRegsCobranca += 1;
    fpVlrRegsCobranca += ATitulo.ValorDocumento().ToDouble();
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The lot's running count enters through the context and is stored back after the last
    // segment, so the next title continues from there.
    c.SegmentosLote = fpQtdRegsLote;
    const QString &m = FValores.Movimento;
    // Segment R needs one of these three movements and also a second or third discount or a
    // penalty percentage. A first discount alone does not call for it.
    const bool lR = (m == QLatin1StringView("01") || m == QLatin1StringView("49") || m == QLatin1StringView("31")) &&
                    (ATitulo.ValorDesconto2() > Currency() || ATitulo.ValorDesconto3() > Currency() ||
                     ATitulo.PercentualMulta() > 0);
    QString lTexto;
    // Room for 240 characters and a line break per segment: 484 for two, 726 for three.
    lTexto.reserve((lR ? 3 : 2) * (240 + 2));
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoP), c, lTexto);
    lTexto += QStringLiteral("\r\n");
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoQ), c, lTexto);
    if (lR) {
        lTexto += QStringLiteral("\r\n");
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoR), c, lTexto);
    }
    fpQtdRegsLote = c.SegmentosLote;
    // Line breaks stand only between segments, so the returned text ends without one.
    return lTexto;
}
