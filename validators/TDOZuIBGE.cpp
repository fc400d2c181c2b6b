#include "TDOZuIBGE.h"
#include "TDOZuValidadorUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "Windows1252.h"
#include "uT_Constante.h"

namespace {

constexpr int kTotalUFs = 27;
constexpr int kCodigosPorRequisicao = 25;

QString AreaParaTexto(double AArea)
{
    return FloatToStr(AArea, TFormatSettings::Invariant());
}

bool LerArea(QString ATexto, double &AArea)
{
    ATexto.replace(u',', u'.');
    return TryStrToFloat(ATexto.trimmed(), AArea, TFormatSettings::Invariant());
}

bool LerInteiro(const QString &ATexto, qint64 &AValor)
{
    bool ok = false;
    AValor = ATexto.trimmed().toLongLong(&ok);
    return ok;
}

QJsonArray LerArray(const QString &AJSon)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(AJSon.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw EDOZuIBGEException(QStringLiteral("Resposta do IBGE não é um JSON válido: %1").arg(erro.errorString()));
    return doc.array();
}

QString Str(const QJsonValue &AValor)
{
    if (AValor.isDouble())
        return QString::number(DOZuValidadorUtil::Int64DeNumero(AValor.toDouble()));
    return AValor.toString();
}

int Int(const QJsonValue &AValor)
{
    if (AValor.isDouble())
        return DOZuValidadorUtil::IntDeNumero(AValor.toDouble());
    return AValor.toString().trimmed().toInt();
}

// The value of a place: its last period, as a number (0 when none or not a number).
double UltimoValor(const QJsonObject &ARes)
{
    if (ARes.isEmpty())
        return 0;
    const QJsonValue v = ARes.value(ARes.keys().last());
    if (v.isDouble())
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

QString DoisDigitos(int ACodigo)
{
    return QStringLiteral("%1").arg(ACodigo, 2, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------------------

QString TDOZuIBGEUF::AsString() const
{
    return QStringList{QString::number(CodUF), UF, Nome, CodRegiao, Regiao, AreaParaTexto(Area),
                       QString::number(Populacao)}
        .join(u'|');
}

void TDOZuIBGEUF::SetAsString(const QString &AValue)
{
    const QStringList c = AValue.split(u'|');
    qint64 cod = 0, pop = 0;
    double area = 0;
    if (c.size() != 7 || !LerInteiro(c[0], cod) || !LerArea(c[5], area) || !LerInteiro(c[6], pop))
        throw EDOZuIBGEException(QStringLiteral("Linha de UF inválida: %1").arg(AValue));
    CodUF = int(cod);
    UF = c[1];
    Nome = c[2];
    CodRegiao = c[3];
    Regiao = c[4];
    Area = area;
    Populacao = pop;
}

QString TDOZuIBGECidade::AsString() const
{
    return QStringList{QString::number(CodMunicipio), Municipio, QString::number(CodUF), UF, AreaParaTexto(Area),
                       QString::number(Populacao)}
        .join(u'|');
}

void TDOZuIBGECidade::SetAsString(const QString &AValue)
{
    const QStringList c = AValue.split(u'|');
    qint64 cod = 0, codUF = 0, pop = 0;
    double area = 0;
    if (c.size() != 6 || !LerInteiro(c[0], cod) || !LerInteiro(c[2], codUF) || !LerArea(c[4], area)
        || !LerInteiro(c[5], pop))
        throw EDOZuIBGEException(QStringLiteral("Linha de Cidade inválida: %1").arg(AValue));
    CodMunicipio = int(cod);
    Municipio = c[1];
    CodUF = int(codUF);
    UF = c[3];
    Area = area;
    Populacao = pop;
}

void TDOZuIBGECidade::Assign(const TDOZuIBGECidade &ASource)
{
    CodMunicipio = ASource.CodMunicipio;
    Municipio = ASource.Municipio;
    CodUF = ASource.CodUF;
    UF = ASource.UF;
    Area = ASource.Area;
    Populacao = ASource.Populacao;
}

// States ---------------------------------------------------------------------

int TDOZuIBGEUFs::Add(std::unique_ptr<TDOZuIBGEUF> AUF)
{
    FItens.push_back(std::move(AUF));
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
    return Count() - 1;
}

void TDOZuIBGEUFs::Clear()
{
    FItens.clear();
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
}

void TDOZuIBGEUFs::SetObject(int AIndex, std::unique_ptr<TDOZuIBGEUF> AUF)
{
    FItens.at(size_t(AIndex)) = std::move(AUF);
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
}

void TDOZuIBGEUFs::SortCodUF()
{
    if (FOrdem == TDOZuIBGEOrdem::Codigo)
        return;
    std::stable_sort(FItens.begin(), FItens.end(), [](const auto &a, const auto &b) { return a->CodUF < b->CodUF; });
    FOrdem = TDOZuIBGEOrdem::Codigo;
}

void TDOZuIBGEUFs::SortNome()
{
    if (FOrdem == TDOZuIBGEOrdem::Nome)
        return;
    std::stable_sort(FItens.begin(), FItens.end(),
                     [](const auto &a, const auto &b) { return QString::compare(a->Nome, b->Nome) < 0; });
    FOrdem = TDOZuIBGEOrdem::Nome;
}

int TDOZuIBGEUFs::Find(int ACodUF)
{
    SortCodUF();
    const auto it = std::lower_bound(FItens.begin(), FItens.end(), ACodUF,
                                     [](const auto &a, int cod) { return a->CodUF < cod; });
    return it != FItens.end() && (*it)->CodUF == ACodUF ? int(it - FItens.begin()) : -1;
}

int TDOZuIBGEUFs::Find(const QString &AUF) const
{
    const QString uf = AUF.toUpper();
    for (int i = 0; i < Count(); ++i)
        if (FItens[size_t(i)]->UF == uf)
            return i;
    return -1;
}

int TDOZuIBGEUFs::UFToCodUF(const QString &AUF) const
{
    const int i = Find(AUF);
    return i < 0 ? -1 : FItens[size_t(i)]->CodUF;
}

void TDOZuIBGEUFs::AddFromJSonStr(const QString &AJSon)
{
    Clear();
    for (const QJsonValue &v : LerArray(AJSon)) {
        const QJsonObject o = v.toObject();
        auto uf = std::make_unique<TDOZuIBGEUF>();
        uf->CodUF = Int(o.value(QLatin1String("id")));
        uf->UF = Str(o.value(QLatin1String("sigla")));
        uf->Nome = Str(o.value(QLatin1String("nome")));
        const QJsonObject regiao = o.value(QLatin1String("regiao")).toObject();
        uf->CodRegiao = Str(regiao.value(QLatin1String("sigla")));
        uf->Regiao = Str(regiao.value(QLatin1String("nome")));
        Add(std::move(uf));
    }
}

void TDOZuIBGEUFs::ParseJSonStat(const QString &AJSon)
{
    for (const QJsonValue &indicador : LerArray(AJSon)) {
        const int id = Int(indicador.toObject().value(QLatin1String("id")));
        for (const QJsonValue &lugar : indicador.toObject().value(QLatin1String("res")).toArray()) {
            const QJsonObject l = lugar.toObject();
            const int i = Find(Int(l.value(QLatin1String("localidade"))));
            if (i < 0)
                continue;
            const double valor = UltimoValor(l.value(QLatin1String("res")).toObject());
            if (id == 48980)
                GetObject(i)->Area = valor;
            else if (id == 48985)
                GetObject(i)->Populacao = DOZuValidadorUtil::Int64DeNumero(std::trunc(valor));
        }
    }
}

// Municipalities ---------------------------------------------------------------

int TDOZuIBGECidades::Add(std::unique_ptr<TDOZuIBGECidade> ACidade)
{
    FItens.push_back(std::move(ACidade));
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
    return Count() - 1;
}

void TDOZuIBGECidades::Clear()
{
    FItens.clear();
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
}

void TDOZuIBGECidades::SetObject(int AIndex, std::unique_ptr<TDOZuIBGECidade> ACidade)
{
    FItens.at(size_t(AIndex)) = std::move(ACidade);
    FOrdem = TDOZuIBGEOrdem::Nenhuma;
}

void TDOZuIBGECidades::Delete(int AIndex)
{
    FItens.erase(FItens.begin() + AIndex);
}

void TDOZuIBGECidades::SortByCodMunicipio()
{
    if (FOrdem == TDOZuIBGEOrdem::Codigo)
        return;
    std::stable_sort(FItens.begin(), FItens.end(),
                     [](const auto &a, const auto &b) { return a->CodMunicipio < b->CodMunicipio; });
    FOrdem = TDOZuIBGEOrdem::Codigo;
}

void TDOZuIBGECidades::SortByMunicipio()
{
    if (FOrdem == TDOZuIBGEOrdem::Nome)
        return;
    std::stable_sort(FItens.begin(), FItens.end(), [](const auto &a, const auto &b) {
        return QString::compare(a->MunicipioIdx, b->MunicipioIdx) < 0;
    });
    FOrdem = TDOZuIBGEOrdem::Nome;
}

int TDOZuIBGECidades::LowerBound(int ACodMunicipio)
{
    SortByCodMunicipio();
    return int(std::lower_bound(FItens.begin(), FItens.end(), ACodMunicipio,
                                [](const auto &a, int cod) { return a->CodMunicipio < cod; })
               - FItens.begin());
}

int TDOZuIBGECidades::LowerBound(const QString &AMunicipioIdx)
{
    SortByMunicipio();
    return int(std::lower_bound(FItens.begin(), FItens.end(), AMunicipioIdx,
                                [](const auto &a, const QString &k) { return QString::compare(a->MunicipioIdx, k) < 0; })
               - FItens.begin());
}

int TDOZuIBGECidades::Find(int ACodMunicipio)
{
    const int i = LowerBound(ACodMunicipio);
    return i < Count() && FItens[size_t(i)]->CodMunicipio == ACodMunicipio ? i : -1;
}

int TDOZuIBGECidades::Find(const QString &AMunicipioIdx)
{
    const int i = LowerBound(AMunicipioIdx);
    return i < Count() && FItens[size_t(i)]->MunicipioIdx == AMunicipioIdx ? i : -1;
}

int TDOZuIBGECidades::Copy(const TDOZuIBGECidade &ACidade)
{
    auto c = std::make_unique<TDOZuIBGECidade>();
    c->Assign(ACidade);
    return Add(std::move(c));
}

void TDOZuIBGECidades::AddFromJSonStr(const QString &AJSon)
{
    for (const QJsonValue &v : LerArray(AJSon)) {
        const QJsonObject o = v.toObject();
        auto c = std::make_unique<TDOZuIBGECidade>();
        c->CodMunicipio = Int(o.value(QLatin1String("id")));
        c->Municipio = Str(o.value(QLatin1String("nome")));
        c->MunicipioIdx = FIBGE ? FIBGE->ChaveMunicipio(c->Municipio) : c->Municipio;
        QJsonObject uf = o.value(QLatin1String("microrregiao")).toObject().value(QLatin1String("mesorregiao"))
                             .toObject().value(QLatin1String("UF")).toObject();
        if (Int(uf.value(QLatin1String("id"))) == 0)
            uf = o.value(QLatin1String("regiao-imediata")).toObject().value(QLatin1String("regiao-intermediaria"))
                     .toObject().value(QLatin1String("UF")).toObject();
        c->CodUF = Int(uf.value(QLatin1String("id")));
        c->UF = Str(uf.value(QLatin1String("sigla")));
        Add(std::move(c));
    }
}

void TDOZuIBGECidades::ParseJSonStat(const QString &AJSon)
{
    for (const QJsonValue &indicador : LerArray(AJSon)) {
        const int id = Int(indicador.toObject().value(QLatin1String("id")));
        for (const QJsonValue &lugar : indicador.toObject().value(QLatin1String("res")).toArray()) {
            const QJsonObject l = lugar.toObject();
            // The service drops the check digit: find the municipality by its first six digits.
            const qint64 localidade = Str(l.value(QLatin1String("localidade"))).toLongLong();
            const int i = LowerBound(int(localidade * 10));
            if (i >= Count() || GetObject(i)->CodMunicipio / 10 != localidade)
                continue;
            const double valor = UltimoValor(l.value(QLatin1String("res")).toObject());
            if (id == 29167)
                GetObject(i)->Area = valor;
            else if (id == 29171)
                GetObject(i)->Populacao = DOZuValidadorUtil::Int64DeNumero(std::trunc(valor));
        }
    }
}

// The component ---------------------------------------------------------------

TDOZuIBGE::TDOZuIBGE() : FListaUFs(this), FListaCidades(this), FCidades(this) {}

TDOZuIBGE::~TDOZuIBGE() = default;

QString TDOZuIBGE::CacheArquivo()
{
    if (!FCacheArquivo.isEmpty() && !FCacheArquivo.contains(u'\\') && !FCacheArquivo.contains(u'/'))
        FCacheArquivo = PastaSistema + FCacheArquivo;
    return FCacheArquivo;
}

void TDOZuIBGE::SetIgnorarCaixaEAcentos(bool AValue)
{
    if (AValue == FIgnorarCaixaEAcentos)
        return;
    FIgnorarCaixaEAcentos = AValue;
    FCacheLido = false;  // the keys are rebuilt when the cache is read again
}

QString TDOZuIBGE::ChaveMunicipio(const QString &AMunicipio) const
{
    return FIgnorarCaixaEAcentos ? TPZ_String::SemAcento(AMunicipio.toLower()) : AMunicipio;
}

QString TDOZuIBGE::Requisitar(const QString &ACaminho, bool AComprimido)
{
    TDOZuHTTP http(*this);
    http.ClearHeaders();
    if (AComprimido)
        http.AddHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("deflate, gzip"));
    const TDOZuHTTPResposta &r = http.HTTPGet(FURLServico + ACaminho);
    const QByteArray corpo = TDOZuHTTP::Descomprimir(r.Body);
    if (r.ContentType().contains(QLatin1String("utf-8"), Qt::CaseInsensitive))
        return QString::fromUtf8(corpo);
    return FromWindows1252(corpo);
}

int TDOZuIBGE::Concluir()
{
    if (OnBuscaEfetuada)
        OnBuscaEfetuada(this);
    return FCidades.Count();
}

int TDOZuIBGE::UFToCodUF(const QString &AUF)
{
    if (FListaUFs.Count() == 0)
        ObterUFs();
    return FListaUFs.UFToCodUF(AUF);
}

void TDOZuIBGE::ObterUFs()
{
    if (!FCacheLido)
        CarregarCache();
    if (FListaUFs.Count() >= kTotalUFs)
        return;
    QStringList conhecidas;
    for (int i = 0; i < FListaUFs.Count(); ++i)
        if (FListaUFs[i]->CidadesCarregadas)
            conhecidas << FListaUFs[i]->UF;
    FListaUFs.Clear();
    FListaUFs.AddFromJSonStr(Requisitar(QStringLiteral("/api/v1/localidades/estados/"), true));
    for (int i = 0; i < FListaUFs.Count(); ++i)
        FListaUFs[i]->CidadesCarregadas = conhecidas.contains(FListaUFs[i]->UF);
}

void TDOZuIBGE::ObterCidades()
{
    ObterUFs();
    bool todas = true;
    for (int i = 0; i < FListaUFs.Count(); ++i)
        todas = todas && FListaUFs[i]->CidadesCarregadas;
    if (todas && FListaUFs.Count() > 0)
        return;
    FListaCidades.Clear();
    FListaCidades.AddFromJSonStr(Requisitar(QStringLiteral("/api/v1/localidades/municipios"), false));
    for (int i = 0; i < FListaUFs.Count(); ++i)
        FListaUFs[i]->CidadesCarregadas = true;
    SalvarCache();
}

void TDOZuIBGE::ObterCidades(int AcUF)
{
    ObterUFs();
    const int i = FListaUFs.Find(AcUF);
    if (i < 0)
        throw EDOZuIBGEException(QStringLiteral("Código da UF: %1 inválido").arg(AcUF));
    if (FListaUFs[i]->CidadesCarregadas)
        return;
    const QString corpo =
        Requisitar(QStringLiteral("/api/v1/localidades/estados/%1/municipios").arg(DoisDigitos(AcUF)), false);
    // Municipalities of this state read without its state line would come twice.
    for (int c = FListaCidades.Count() - 1; c >= 0; --c)
        if (FListaCidades[c]->CodUF == AcUF)
            FListaCidades.Delete(c);
    FListaCidades.AddFromJSonStr(corpo);
    FListaUFs[FListaUFs.Find(AcUF)]->CidadesCarregadas = true;
    SalvarCache();
}

void TDOZuIBGE::ObterCidades(const QString &AUF)
{
    if (FListaUFs.Count() == 0)
        ObterUFs();
    const int cod = FListaUFs.UFToCodUF(AUF);
    if (cod < 1)
        throw EDOZuIBGEException(QStringLiteral("UF: %1 inválida").arg(AUF));
    ObterCidades(cod);
}

int TDOZuIBGE::BuscarPorCodigo(int ACodMun)
{
    FCidades.Clear();
    if (ACodMun == 0)
        throw EDOZuIBGEException(QStringLiteral("Código do Município deve ser informado"));
    ObterCidades(QString::number(ACodMun).left(2).toInt());
    const int i = FListaCidades.Find(ACodMun);
    if (i >= 0)
        FCidades.Copy(*FListaCidades[i]);
    return Concluir();
}

int TDOZuIBGE::BuscarPorcUF(int AcUF)
{
    FCidades.Clear();
    ObterCidades(AcUF);
    for (int i = FListaCidades.LowerBound(AcUF * 100000); i < FListaCidades.Count(); ++i) {
        if (FListaCidades[i]->CodUF != AcUF)
            break;
        FCidades.Copy(*FListaCidades[i]);
    }
    return Concluir();
}

int TDOZuIBGE::BuscarPorUF(const QString &AUF)
{
    FCidades.Clear();
    return BuscarPorcUF(UFToCodUF(AUF.trimmed()));
}

int TDOZuIBGE::BuscarPorNome(const QString &ACidade, const QString &AUF, bool Exata)
{
    FCidades.Clear();
    if (ACidade.trimmed().isEmpty())
        throw EDOZuIBGEException(QStringLiteral("Nome do Município deve ser informado"));
    int codUF = 0;
    const QString uf = AUF.trimmed();
    if (!uf.isEmpty()) {
        codUF = UFToCodUF(uf);
        if (codUF < 1)
            throw EDOZuIBGEException(QStringLiteral("UF %1 não encontrada").arg(AUF));
        ObterCidades(codUF);
    } else {
        ObterCidades();
    }
    const QString chave = ChaveMunicipio(ACidade);
    int i = FListaCidades.LowerBound(chave);
    if (Exata && (i >= FListaCidades.Count() || FListaCidades[i]->MunicipioIdx != chave))
        i = FListaCidades.Count();
    for (; i < FListaCidades.Count(); ++i) {
        const TDOZuIBGECidade &c = *FListaCidades[i];
        if (Exata ? c.MunicipioIdx != chave : !c.MunicipioIdx.startsWith(chave))
            break;
        if (codUF > 0 && c.CodUF != codUF)
            continue;
        FCidades.Copy(c);
        if (Exata)
            break;
    }
    return Concluir();
}

void TDOZuIBGE::RequisitarEstatisticasCidades(const QString &ACodigos)
{
    FListaCidades.ParseJSonStat(Requisitar(
        QStringLiteral("/api/v1/pesquisas/indicadores/29167|29171/resultados/") + ACodigos, true));
}

void TDOZuIBGE::ObterEstatisticasUF()
{
    QString codigos;
    for (int i = 0; i < FListaUFs.Count(); ++i)
        codigos += DoisDigitos(FListaUFs[i]->CodUF) + u'|';
    FListaUFs.ParseJSonStat(
        Requisitar(QStringLiteral("/api/v1/pesquisas/indicadores/48980|48985/resultados/") + codigos, true));
}

void TDOZuIBGE::ObterEstatisticasCidade(int ACodMunicipio)
{
    ObterEstatisticasCidades(QString::number(ACodMunicipio));
}

void TDOZuIBGE::ObterEstatisticasCidades(const QString &ListaMunicipios)
{
    RequisitarEstatisticasCidades(ListaMunicipios);
    SalvarCache();
}

void TDOZuIBGE::ObterEstatisticasCidadesUF(int AcUF)
{
    ObterCidades(AcUF);
    const QString arquivo = FCacheArquivo;
    FCacheArquivo.clear();
    try {
        QString codigos;
        int quantos = 0;
        // Collect first: parsing re-sorts nothing, but the walk must not depend on it.
        QList<int> daUF;
        for (int i = FListaCidades.LowerBound(AcUF * 100000);
             i < FListaCidades.Count() && FListaCidades[i]->CodUF == AcUF; ++i)
            daUF << FListaCidades[i]->CodMunicipio;
        for (int cod : daUF) {
            codigos += QString::number(cod) + u'|';
            if (++quantos == kCodigosPorRequisicao) {
                RequisitarEstatisticasCidades(codigos);
                codigos.clear();
                quantos = 0;
            }
        }
        if (quantos > 0)
            RequisitarEstatisticasCidades(codigos);
    } catch (...) {
        FCacheArquivo = arquivo;
        throw;
    }
    FCacheArquivo = arquivo;
    SalvarCache();
}

void TDOZuIBGE::ObterEstatisticasCidadesUF(const QString &AUF)
{
    const int cod = UFToCodUF(AUF);
    if (cod > 0)
        ObterEstatisticasCidadesUF(cod);
}

void TDOZuIBGE::CarregarCache()
{
    FCacheLido = true;
    const QString arquivo = CacheArquivo();
    if (arquivo.isEmpty() && !OnLerCache)
        return;
    TStringList linhas;
    bool tratado = false;
    if (OnLerCache)
        OnLerCache(linhas, tratado);
    if (!tratado && !arquivo.isEmpty() && QFileInfo::exists(arquivo)) {
        if (FCacheDiasValidade > 0) {
            const TDateTime data = QDateTimeToDateTime(QFileInfo(arquivo).lastModified());
            if (DaysBetween(Now(), data) > FCacheDiasValidade) {
                QFile::remove(arquivo);
                return;
            }
        }
        linhas.LoadFromFile(arquivo, TEncoding::UTF8);
    }
    if (linhas.Count() == 0)
        return;
    FListaUFs.Clear();
    FListaCidades.Clear();
    for (int i = 0; i < linhas.Count(); ++i) {
        const QString linha = linhas[i];
        try {
            if (linha.indexOf(u'|') == 2) {
                auto uf = std::make_unique<TDOZuIBGEUF>();
                uf->SetAsString(linha);
                uf->CidadesCarregadas = true;
                FListaUFs.Add(std::move(uf));
            } else {
                auto c = std::make_unique<TDOZuIBGECidade>();
                c->SetAsString(linha);
                c->MunicipioIdx = ChaveMunicipio(c->Municipio);
                FListaCidades.Add(std::move(c));
            }
        } catch (const EDOZuIBGEException &) {
            // An unreadable line is dropped; the rest of the cache still serves.
        }
    }
}

void TDOZuIBGE::SalvarCache()
{
    const QString arquivo = CacheArquivo();
    if (arquivo.isEmpty() && !OnGravarCache)
        return;
    if (FListaUFs.Count() == 0)
        throw EDOZuIBGEException(QStringLiteral("Tabelas de UF não está na memória"));
    if (FListaCidades.Count() == 0)
        throw EDOZuIBGEException(QStringLiteral("Tabelas de Cidades não está na memória"));
    TStringList linhas;
    SalvarCidades(linhas);
    bool tratado = false;
    if (OnGravarCache)
        OnGravarCache(linhas, tratado);
    if (!tratado && !arquivo.isEmpty())
        linhas.SaveToFile(arquivo, TEncoding::UTF8);
}

void TDOZuIBGE::SalvarCidades(TStringList &ALista)
{
    ALista.Clear();
    FListaCidades.SortByCodMunicipio();
    int ufAnterior = -1;
    for (int i = 0; i < FListaCidades.Count(); ++i) {
        const TDOZuIBGECidade &c = *FListaCidades[i];
        if (c.CodUF != ufAnterior) {
            ufAnterior = c.CodUF;
            const int u = FListaUFs.Find(c.CodUF);
            if (u >= 0)
                ALista.Add(FListaUFs[u]->AsString());
        }
        ALista.Add(c.AsString());
    }
}

void TDOZuIBGE::SalvarCidades(QIODevice *AStream)
{
    TStringList linhas;
    SalvarCidades(linhas);
    AStream->write(linhas.Text().toUtf8());
}

void TDOZuIBGE::SalvarCidades(const QString &AFile, bool Overwrite)
{
    const QString arquivo = AFile.trimmed();
    if (arquivo.isEmpty())
        throw EDOZuIBGEException(QStringLiteral("Nome do Arquivo não informado"));
    if (QFileInfo::exists(arquivo) && !Overwrite)
        throw EDOZuIBGEException(QStringLiteral("Arquivo %1 já existente").arg(arquivo));
    TStringList linhas;
    SalvarCidades(linhas);
    linhas.SaveToFile(arquivo, TEncoding::UTF8);
}
