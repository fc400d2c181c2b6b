#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "Exception.h"
#include "TDOZuHTTP.h"
#include "TStringList.h"

class QIODevice;
class TDOZuIBGE;

// States and municipalities by their IBGE codes, downloaded from the IBGE data
// service and kept in a text cache file so that later look-ups, in this run and
// the next, need no request.

class EDOZuIBGEException : public Exception { using Exception::Exception; };

class TDOZuIBGEUF {
public:
    int CodUF = 0;
    QString UF;
    QString Nome;
    QString CodRegiao;
    QString Regiao;
    double Area = 0;
    qint64 Populacao = 0;
    bool CidadesCarregadas = false;

    // CodUF|UF|Nome|CodRegiao|Regiao|Area|Populacao
    QString AsString() const;
    void SetAsString(const QString &AValue);
};

class TDOZuIBGECidade {
public:
    int CodMunicipio = 0;
    QString Municipio;
    QString MunicipioIdx;
    int CodUF = 0;
    QString UF;
    double Area = 0;
    qint64 Populacao = 0;

    // CodMunicipio|Municipio|CodUF|UF|Area|Populacao
    QString AsString() const;
    void SetAsString(const QString &AValue);
    // Every field but the search key.
    void Assign(const TDOZuIBGECidade &ASource);
};

enum class TDOZuIBGEOrdem { Nenhuma, Codigo, Nome };

class TDOZuIBGEUFs {
public:
    explicit TDOZuIBGEUFs(TDOZuIBGE *AIBGE) : FIBGE(AIBGE) {}
    TDOZuIBGE *IBGE() const { return FIBGE; }
    TDOZuIBGEOrdem Ordem() const { return FOrdem; }

    int Count() const { return int(FItens.size()); }
    int Add(std::unique_ptr<TDOZuIBGEUF> AUF);
    void Clear();
    TDOZuIBGEUF *GetObject(int AIndex) const { return FItens.at(size_t(AIndex)).get(); }
    void SetObject(int AIndex, std::unique_ptr<TDOZuIBGEUF> AUF);
    TDOZuIBGEUF *operator[](int AIndex) const { return GetObject(AIndex); }

    int Find(int ACodUF);                // index, -1 when absent
    int Find(const QString &AUF) const;  // by abbreviation
    int UFToCodUF(const QString &AUF) const;
    void SortCodUF();
    void SortNome();
    void AddFromJSonStr(const QString &AJSon);
    void ParseJSonStat(const QString &AJSon);

private:
    TDOZuIBGE *FIBGE;
    std::vector<std::unique_ptr<TDOZuIBGEUF>> FItens;
    TDOZuIBGEOrdem FOrdem = TDOZuIBGEOrdem::Nenhuma;
};

class TDOZuIBGECidades {
public:
    explicit TDOZuIBGECidades(TDOZuIBGE *AIBGE) : FIBGE(AIBGE) {}
    TDOZuIBGE *IBGE() const { return FIBGE; }
    TDOZuIBGEOrdem Ordem() const { return FOrdem; }

    int Count() const { return int(FItens.size()); }
    int Add(std::unique_ptr<TDOZuIBGECidade> ACidade);
    void Clear();
    TDOZuIBGECidade *GetObject(int AIndex) const { return FItens.at(size_t(AIndex)).get(); }
    void SetObject(int AIndex, std::unique_ptr<TDOZuIBGECidade> ACidade);
    TDOZuIBGECidade *operator[](int AIndex) const { return GetObject(AIndex); }
    void Delete(int AIndex);

    int Find(int ACodMunicipio);           // exact, -1 when absent
    int Find(const QString &AMunicipioIdx);  // exact key, -1 when absent
    // First position whose code / key is not less than the argument (Count() when none).
    int LowerBound(int ACodMunicipio);
    int LowerBound(const QString &AMunicipioIdx);
    int Copy(const TDOZuIBGECidade &ACidade);
    void SortByCodMunicipio();
    void SortByMunicipio();
    void AddFromJSonStr(const QString &AJSon);
    void ParseJSonStat(const QString &AJSon);

private:
    TDOZuIBGE *FIBGE;
    std::vector<std::unique_ptr<TDOZuIBGECidade>> FItens;
    TDOZuIBGEOrdem FOrdem = TDOZuIBGEOrdem::Nenhuma;
};

class TDOZuIBGE : public TDOZuHTTP {
public:
    using TNotifyEvent = std::function<void(TDOZuIBGE *Sender)>;
    using TCacheEvent = std::function<void(TStringList &ConteudoCache, bool &Tratado)>;

    TDOZuIBGE();
    ~TDOZuIBGE() override;

    // A bare file name lives in the system folder.
    QString CacheArquivo();
    void SetCacheArquivo(const QString &AValue) { FCacheArquivo = AValue; }
    int CacheDiasValidade() const { return FCacheDiasValidade; }
    void SetCacheDiasValidade(int AValue) { FCacheDiasValidade = AValue; }
    bool IgnorarCaixaEAcentos() const { return FIgnorarCaixaEAcentos; }
    void SetIgnorarCaixaEAcentos(bool AValue);
    // Scheme and host of the IBGE data service; the paths are fixed.
    QString URLServico() const { return FURLServico; }
    void SetURLServico(const QString &AValue) { FURLServico = AValue; }

    TDOZuIBGEUFs &ListaUFs() { return FListaUFs; }
    TDOZuIBGECidades &ListaCidades() { return FListaCidades; }
    TDOZuIBGECidades &Cidades() { return FCidades; }

    TNotifyEvent OnBuscaEfetuada;
    TCacheEvent OnLerCache;
    TCacheEvent OnGravarCache;

    int BuscarPorCodigo(int ACodMun);
    int BuscarPorcUF(int AcUF);
    int BuscarPorUF(const QString &AUF);
    int BuscarPorNome(const QString &ACidade, const QString &AUF = {}, bool Exata = false);

    void ObterUFs();
    void ObterCidades();
    void ObterCidades(int AcUF);
    void ObterCidades(const QString &AUF);
    void ObterEstatisticasUF();
    void ObterEstatisticasCidade(int ACodMunicipio);
    void ObterEstatisticasCidades(const QString &ListaMunicipios);
    void ObterEstatisticasCidadesUF(int AcUF);
    void ObterEstatisticasCidadesUF(const QString &AUF);
    int UFToCodUF(const QString &AUF);

    void CarregarCache();
    void SalvarCache();
    void SalvarCidades(TStringList &ALista);
    void SalvarCidades(QIODevice *AStream);
    void SalvarCidades(const QString &AFile, bool Overwrite = false);

    // The search key of a name under the current setting.
    QString ChaveMunicipio(const QString &AMunicipio) const;

private:
    QString Requisitar(const QString &ACaminho, bool AComprimido);
    void RequisitarEstatisticasCidades(const QString &ACodigos);
    int Concluir();

    QString FCacheArquivo = QStringLiteral("DOZuIBGE.txt");
    int FCacheDiasValidade = 0;
    bool FIgnorarCaixaEAcentos = false;
    bool FCacheLido = false;
    QString FURLServico = QStringLiteral("https://servicodados.ibge.gov.br");
    TDOZuIBGEUFs FListaUFs;
    TDOZuIBGECidades FListaCidades;
    TDOZuIBGECidades FCidades;
};
