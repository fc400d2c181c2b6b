#include "boleto/ws/EscritaXMLBoleto.h"

#include <algorithm>
#include <initializer_list>

#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "dznAuxiliar.h"
#include "dznGerador.h"

namespace {

void DoisDigitos(QString &ATexto, int AValor)
{
    ATexto += QChar(u'0' + AValor / 10 % 10);
    ATexto += QChar(u'0' + AValor % 10);
}

// The pieces one after the other, the text grown once.
void Acrescentar(QString &ATexto, std::initializer_list<QStringView> APartes)
{
    qsizetype n = 0;
    for (const QStringView p : APartes)
        n += p.size();
    const qsizetype lInicio = ATexto.size();
    ATexto.resize(lInicio + n);
    QChar *d = ATexto.data() + lInicio;
    for (const QStringView p : APartes) {
        std::copy(p.begin(), p.end(), d);
        d += p.size();
    }
}

// A money amount (four decimals kept as a whole number) written with ACasas decimals when
// that needs no rounding and the amount is small enough for a double to hold it exactly,
// the cases where the float formatting writes the same digits.
bool DecimaisExatos(QString &ATexto, qint64 ARaw, int ACasas)
{
    if (ARaw <= -10000000000000 || ARaw >= 10000000000000 || (ACasas == 2 && ARaw % 100 != 0))
        return false;
    const bool lNegativo = ARaw < 0;
    qint64 v = lNegativo ? -ARaw : ARaw;
    if (ACasas == 2)
        v /= 100;
    const qint64 lEscala = ACasas == 2 ? 100 : 10000;
    ATexto = QString::number(v / lEscala);
    if (lNegativo)
        ATexto.prepend(u'-');
    ATexto += u'.';
    const QString lFracao = QString::number(v % lEscala);
    for (qsizetype i = lFracao.size(); i < ACasas; ++i)
        ATexto += u'0';
    ATexto += lFracao;
    return true;
}

// Printable ASCII with nothing to trim, escape or collapse: what the text rules leave as it is.
bool TextoPronto(const QString &AValor)
{
    const qsizetype n = AValor.size();
    if (n == 0 || AValor.front() == u' ' || AValor.back() == u' ')
        return false;
    char16_t lAnterior = 0;
    for (const QChar c : AValor) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'' ||
            (u == u' ' && lAnterior == u' '))
            return false;
        lAnterior = u;
    }
    return true;
}

}  // namespace

void TEscritaXMLBoleto::Iniciar(TGerador *AGerador)
{
    FGerador = AGerador;
    FTexto.clear();
    FTexto.reserve(4096);
}

QString TEscritaXMLBoleto::Resultado() const
{
    return FGerador ? FGerador->ArquivoFormatoXML : FTexto;
}

void TEscritaXMLBoleto::Grupo(const QString &ATag)
{
    if (FGerador) {
        FGerador->wGrupo(ATag);
        return;
    }
    Acrescentar(FTexto, {u"<", ATag, u">"});
}

void TEscritaXMLBoleto::Elemento(const QString &ATag, int AOcorrencias, bool AVazio, const QString &AConteudo)
{
    if (AOcorrencias == 1 && AVazio)
        Acrescentar(FTexto, {u"<", ATag, u"/>"});
    else if (AOcorrencias == 1 || !AVazio)
        Acrescentar(FTexto, {u"<", ATag, u">", AConteudo, u"</", ATag, u">"});
}

void TEscritaXMLBoleto::Texto(const QString &ATag, int AMin, int AMax, int AOcorrencias, const QString &AValor)
{
    if (FGerador) {
        FGerador->wCampo(tcStr, QString(), ATag, AMin, AMax, AOcorrencias, AValor);
        return;
    }
    if (TextoPronto(AValor)) {
        Elemento(ATag, AOcorrencias, false, AValor);
        return;
    }
    const QString lTexto = Trim(AValor);
    Elemento(ATag, AOcorrencias, lTexto.isEmpty(), lTexto.isEmpty() ? lTexto : FiltrarTextoXML(true, lTexto, true, true, QString()));
}

void TEscritaXMLBoleto::Data(const QString &ATag, int AOcorrencias, TDateTime AValor)
{
    if (FGerador) {
        FGerador->wCampo(tcDat, QString(), ATag, 10, 10, AOcorrencias, Variant::FromDate(AValor));
        return;
    }
    int a = 0, m = 0, d = 0;
    DecodeDate(AValor, a, m, d);
    QString lTexto;
    lTexto.reserve(10);
    lTexto += QString::number(a).rightJustified(4, u'0');
    lTexto += u'-';
    DoisDigitos(lTexto, m);
    lTexto += u'-';
    DoisDigitos(lTexto, d);
    Elemento(ATag, AOcorrencias, DateOf(AValor) == 0, lTexto);
}

void TEscritaXMLBoleto::Decimal(int ACasas, const QString &ATag, int AMin, int AMax, int AOcorrencias, const Variant &AValor)
{
    if (FGerador) {
        FGerador->wCampo(ACasas == 4 ? tcDe4 : tcDe2, QString(), ATag, AMin, AMax, AOcorrencias, AValor);
        return;
    }
    static const TFormatSettings kPonto = [] {
        TFormatSettings f = TFormatSettings::Invariant();
        f.DecimalSeparator = u'.';
        return f;
    }();
    static const QString kDuas = QStringLiteral("0.00");
    static const QString kQuatro = QStringLiteral("0.0000");
    const double v = AValor.AsDouble();
    QString lTexto;
    if (!(AValor.VarType() == varCurrency && DecimaisExatos(lTexto, AValor.AsCurrency().Raw(), ACasas)))
        lTexto = FormatFloat(ACasas == 4 ? kQuatro : kDuas, v, kPonto);
    lTexto = lTexto.rightJustified(AMin + 1, u'0');
    Elemento(ATag, AOcorrencias, v == 0 && AOcorrencias == 0, lTexto);
}

void TEscritaXMLBoleto::Inteiro(const QString &ATag, int AMin, int AMax, int AOcorrencias, int AValor)
{
    if (FGerador) {
        FGerador->wCampo(tcInt, QString(), ATag, AMin, AMax, AOcorrencias, AValor);
        return;
    }
    Elemento(ATag, AOcorrencias, AValor == 0 && AOcorrencias == 0, QString::number(AValor).rightJustified(AMin, u'0'));
}

void TEscritaXMLBoleto::CNPJCPF(const QString &AValor)
{
    if (FGerador) {
        FGerador->wCampoCNPJCPF(QString(), QString(), AValor, true, true);
        return;
    }
    QString lDigitos = TPZ_String::GetNumber(Trim(AValor));
    const qsizetype n = lDigitos.size();
    if (n == 0 || n > 11) {
        if (n != 14)
            lDigitos = lDigitos.rightJustified(14, u'0').left(14);
        Texto(QStringLiteral("CNPJ"), 0, 14, 1, lDigitos);
    } else {
        if (n != 11)
            lDigitos = lDigitos.rightJustified(11, u'0');
        Texto(QStringLiteral("CPF"), 0, 11, 1, lDigitos);
    }
}
