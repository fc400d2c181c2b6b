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
    const QString lTexto = FormatFloat(ACasas == 4 ? kQuatro : kDuas, v, kPonto).rightJustified(AMin + 1, u'0');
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
