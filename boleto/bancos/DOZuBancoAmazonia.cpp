/*
 * Turns a title into the bank's number, check digit, barcode free field and CNAB 240 remittance
 * text. The width rule of CalcularTamMaximoNossoNumero feeds FormatarNossoNumero, which serves
 * both the printed number and the one in the file. A remittance has to run header, titles,
 * trailer: the header clears FSegmentos, each title carries the segment count forward in it, and
 * the trailer clears it again and derives its own total from the list. Code lookups go to tables
 * picked by the remittance layout, and the CNAB 400 writers throw.
 */
#include "boleto/bancos/DOZuBancoAmazonia.h"

#include <QFileInfo>
#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoAmazonia.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// The number's width in the digit and the free field. A return read leaves the bank's maximum
// at 10, and the barcode of a title printed after it would lose six digits.
constexpr int kTamanhoNossoNumero = 16;

bool Carteira001(const TDOZuTitulo &ATitulo) { return ATitulo.Carteira() == QLatin1StringView("001"); }

// The loop stops one character short of the end, so "0000" gives "0" rather than nothing, and an
// empty text stays empty.
QString SemZerosAEsquerda(const QString &ATexto)
{
    qsizetype i = 0;
    while (i + 1 < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

}  // namespace

TDOZuBancoAmazonia::TDOZuBancoAmazonia(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 5;
    fpNome = QStringLiteral("Banco da Amazônia");
    fpNumero = 3;
    // A starting value: FormatarNossoNumero asks CalcularTamMaximoNossoNumero for the width of the
    // title at hand instead.
    fpTamanhoMaximoNossoNum = 16;
    fpTamanhoConta = 7;
    fpTamanhoAgencia = 3;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

// --- numbers

int TDOZuBancoAmazonia::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &, const QString &)
{
    const int lTamanho = ACarteira == QLatin1StringView("001") ? 20 : 10;
    const QString lConvenio = Boleto().Cedente().Convenio();
    // The width depends on the agreement, so without one every method that formats a number throws
    // here too.
    if (lConvenio.isEmpty())
        throw Exception(QStringLiteral("Banco da Amazonia requer que o número do convênio seja informado."));
    // Portfolio 001 stays at 20 whatever the agreement; the others take 16 when it has up to four
    // characters and 10 when it is longer.
    return lConvenio.trimmed().size() <= 4 && lTamanho != 20 ? 16 : lTamanho;
}

QString TDOZuBancoAmazonia::FormatarNossoNumero(const TDOZuTitulo &ATitulo)
{
    const int n = CalcularTamMaximoNossoNumero(ATitulo.Carteira());
    return Carteira001(ATitulo) ? PadRight(ATitulo.NossoNumero(), n, u' ') : PadLeft(ATitulo.NossoNumero(), n, u'0');
}

// Characters past the eleventh are ignored and a shorter text sums fewer places. For
// "1234567890123456" the products 7+16+27+8+15+24+35+48+63+0+9 add up to 252, and 252 mod 11
// leaves 10.
int TDOZuBancoAmazonia::CalcularRestoModulo11(QStringView ATexto)
{
    static constexpr int kPesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int lSoma = 0;
    for (int i = 0; i < 11 && i < ATexto.size(); ++i) {
        const QChar c = ATexto.at(i);
        if (c >= u'0' && c <= u'9')
            lSoma += (c.unicode() - u'0') * kPesos[i];
    }
    return lSoma % 11;
}

QString TDOZuBancoAmazonia::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    const QString lNumero = SoDigitos(ATitulo.NossoNumero());
    const int lResto = CalcularRestoModulo11(Carteira001(ATitulo) ? PadRight(lNumero, kTamanhoNossoNumero, u' ')
                                                                  : PadLeft(lNumero, kTamanhoNossoNumero, u'0'));
    // Subtracting from 11 would give 11 and 10 for remainders 0 and 1, two characters where one
    // fits, so they have results of their own; remainder 10 gives "1".
    return lResto == 0 ? QStringLiteral("0") : lResto == 1 ? QStringLiteral("X") : QString::number(11 - lResto);
}

QString TDOZuBancoAmazonia::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString lNumero = FormatarNossoNumero(ATitulo);
    if (Boleto().Cedente().Convenio().size() == 4 && !Carteira001(ATitulo))
        return lNumero + u'.' + CalcularDigitoVerificador(ATitulo);
    return lNumero;
}

QString TDOZuBancoAmazonia::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = ATitulo.DOZuBoleto()->Cedente();
    // Reading the account as an integer drops its leading zeros: 0001234 is printed as 1234.
    return c.Agencia() + u'-' + c.AgenciaDigito() + QStringLiteral(" / ") + QString::number(LerInteiroCnab(c.Conta(), 0)) +
           u'-' + c.ContaDigito();
}

QString TDOZuBancoAmazonia::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    const QString lNumero = SoDigitos(ATitulo.NossoNumero());
    // With a three-digit agency this form adds up to 3 + 1 + 7 + 6 + 8 = 25 characters, the length
    // of a barcode's free field.
    if (Carteira001(ATitulo))
        return c.Agencia() + c.AgenciaDigito() + lNumero.right(7) + DataOuZeros(ATitulo.Vencimento(), "ddmmyy") +
               QStringLiteral("00000000");
    // The same 25 characters, split as 3 + 1 + 4 + 16 + 1.
    return PadLeft(SoDigitos(c.Agencia()), fpTamanhoAgencia, u'0') + PadLeft(SoDigitos(c.AgenciaDigito()), 1, u'0') +
           PadLeft(SoDigitos(c.Convenio()), 4, u'0') + PadLeft(lNumero, kTamanhoNossoNumero, u'0') + u'8';
}

// "VAN_AMZ", the day, the code and the layout, then .001 to .999 while the name is taken
// (the component then creates the file exclusively).
QString TDOZuBancoAmazonia::CalcularNomeArquivoRemessa()
{
    ExigirLayoutCnab(QStringLiteral("Arquivo de remessa"));
    const TDOZuBoleto &b = Boleto();
    // A name already set is used as it stands, with no counter and no test for an existing file.
    if (!b.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(b.DirArqRemessa(), b.NomeArqRemessa());
    const QString lBase = CaminhoNaPasta(
        b.DirArqRemessa(), QStringLiteral("VAN_AMZ") + FormatDateTime(QStringLiteral("yyyymmdd"), b.Agora()) +
                               PadLeft(b.Cedente().CodigoCedente(), 10, u'0') +
                               (b.LayoutRemessa() == c400 ? QStringLiteral("_CNAB400REM") : QStringLiteral("_CNAB240REM")));
    for (int n = 1; n <= 999; ++n) {
        const QString lCaminho = lBase + u'.' + PadLeft(QString::number(n), 3, u'0');
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    throw EDOZuBoleto(QStringLiteral("Todos os nomes de arquivo de remessa do dia já existem em %1").arg(b.DirArqRemessa()));
}

// --- code tables

bool TDOZuBancoAmazonia::Convenio7() const { return Boleto().Cedente().Convenio().trimmed().size() > 6; }

TDOZuTipoOcorrencia TDOZuBancoAmazonia::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // LayoutRemessa chooses the table here and in the lookups below, so a code, its type and its
    // text agree only while that setting stays the same.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia, [l240](QStringView c) { return TabelasBancoAmazonia::Ocorrencias(l240).Membro(c); });
}

QString TDOZuBancoAmazonia::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoAmazonia::Ocorrencias(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

QString TDOZuBancoAmazonia::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoAmazonia::Ocorrencias(Boleto().LayoutRemessa() == c240).Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoAmazonia::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoAmazonia::DescricaoMotivo(ATipoOcorrencia, ACodMotivo, Boleto().LayoutRemessa() == c240);
}

// --- remittance

void TDOZuBancoAmazonia::RecusarCnab400() const { throw Exception(QStringLiteral("CNAB 400 não implementado.")); }
// Header, detail and trailer each throw before touching the list, so no part of a CNAB 400 file
// can end up in it.
void TDOZuBancoAmazonia::GerarRegistroHeader400(int, TStringList &) { RecusarCnab400(); }
void TDOZuBancoAmazonia::GerarRegistroTransacao400(const TDOZuTitulo &, TStringList &) { RecusarCnab400(); }
void TDOZuBancoAmazonia::GerarRegistroTrailler400(TStringList &) { RecusarCnab400(); }

QString TDOZuBancoAmazonia::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Cleared here as well as in the trailer, so a file abandoned halfway doesn't pass its count
    // on to the next.
    FSegmentos = 0;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // Both headers come back as one text, with a line break between them and none at the end; the
    // trailer's arithmetic relies on them taking a single entry in the list.
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

QString TDOZuBancoAmazonia::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TValores &v = FValores;
    v.Movimento = TabelasBancoAmazonia::Movimentos240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // The number the bank gives a title it issues is left to it.
    const int lCarteira = int(LerInteiroCnab(ATitulo.Carteira(), 0));
    // All three conditions must hold. A title of these portfolios whose number is already filled
    // in keeps it.
    const bool lDoBanco = Um(lCarteira, {11, 12, 15, 17, 31, 51}) &&
                          Boleto().Cedente().ResponEmissao() != tbCliEmite &&
                          LerInteiroCnab(ATitulo.NossoNumero(), 0) == 0;
    QString lNumero;
    if (lDoBanco) {
        lNumero = QStringLiteral("0 ");
    } else {
        lNumero = SemZerosAEsquerda(FormatarNossoNumero(ATitulo));
        if (CalcularTamMaximoNossoNumero(ATitulo.Carteira()) != 20 && Boleto().Cedente().Convenio().size() != 7)
            lNumero += CalcularDigitoVerificador(ATitulo);
    }
    // The bank's case "0 " becomes six zeros and fourteen blanks. For number 123 with a
    // four-character agreement outside portfolio 001, the zeros are stripped, digit 0 is added
    // (the eleven weighed places are all zero) and "1230" ends as "0001230" and thirteen blanks.
    v.NossoNumero = PadRight(PadLeft(lNumero, 7, u'0'), 20, u' ');
    v.Especie = TabelasBancoAmazonia::Especie240(ATitulo.EspecieDoc());
    const TDateTime lVencimento = ATitulo.Vencimento();
    const TDateTime lProtesto = ATitulo.DataProtesto();
    // The term runs from the due date and drops any part of a day: 10 days give "110", 5 days give
    // "205". A protest date that is missing or not after the due date gives "300".
    if (lProtesto > 0 && lProtesto > lVencimento) {
        const double lPrazo = lProtesto - lVencimento;
        v.Protesto = (lPrazo > 5 ? QStringLiteral("1") : QStringLiteral("2")) +
                     PadLeft(QString::number(qint64(std::floor(lPrazo))), 2, u'0').left(2);
    } else {
        v.Protesto = QStringLiteral("300");
    }
    const bool lBaixa = ATitulo.DataBaixa() != 0 && ATitulo.DataBaixa() > lVencimento;
    // Movement 31 with a write-off after the due date takes "3". Otherwise "2" is left for a
    // protest after the due date with no write-off after it, and the remaining cases take "1".
    if (v.Movimento == QLatin1StringView("31") && ATitulo.DataBaixa() > lVencimento)
        v.CodigoBaixa = QStringLiteral("3");
    else
        v.CodigoBaixa = lProtesto == 0 || lVencimento >= lProtesto || lBaixa ? QStringLiteral("1") : QStringLiteral("2");
    v.DiasBaixa = lBaixa ? QString::number(DaysBetween(ATitulo.DataBaixa(), lVencimento)) : QStringLiteral("0");

    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The context starts from the count the previous title left, and the result is stored only
    // after the three segments are built; an exception in between keeps the old count.
    c.SegmentosLote = FSegmentos;
    QString lTexto;
    lTexto.reserve(3 * (240 + 2));
    for (const TTipoRegistroCnab t : {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}) {
        // Breaks go between the segments only, so the title stays one list entry without an empty
        // line after it.
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(t), c, lTexto);
    }
    FSegmentos = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoAmazonia::GerarRegistroTrailler240(TStringList &ARemessa)
{
    FSegmentos = 0;
    // Takes the list as one entry for the headers and one for each title, three segments apiece:
    // with four titles Count is 5 and the total is 3 * 4 = 12.
    fpQtdRegsLote = 3 * (ARemessa.Count() - 1);
    QString lTexto;
    // The total lives in a base class field only while the trailers are built. Both ways out put
    // it back to zero, and the layout check sits inside the try so that its refusal does so too.
    try {
        ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
        TContextoBoleto c(*this);
        const TLayoutCnabBoleto &lLayout = LayoutCnab240();
        lTexto = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
                 MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
    } catch (...) {
        fpQtdRegsLote = 0;
        throw;
    }
    fpQtdRegsLote = 0;
    return lTexto;
}
