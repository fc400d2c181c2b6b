#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "DOZuPersistent.h"
#include "TDOZuTipoCampo.h"
#include "Variant.h"

// Builds an XML document as growing text, field by field; field problems become alert lines
// and never stop generation. The older fiscal writers (SAT, GNRE, some bank services) use it.

class TGeradorOpcoes : public TDOZuPersistent {
public:

    QChar DecimalChar = QLatin1Char('.');
    bool SomenteValidar = false;
    bool IdentarXML = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    int NivelIdentacao = 0;
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha;
};

enum TdznFormatoGravacao : int { fgXML, fgTXT };

class TGerador : public TDOZuPersistent {
public:
    TGerador();
    ~TGerador() override;

    // XML is saved as UTF-8, like every fiscal XML; the TXT image in Windows-1252.
    bool SalvarArquivo(const QString &CaminhoArquivo, TdznFormatoGravacao FormatoGravacao = fgXML);
    void wGrupo(const QString &TAG, const QString &ID = QString(), bool Identar = true);
    void wCampo(TDOZuTipoCampo Tipo, const QString &ID, const QString &TAG, int min, int max, int ocorrencias,
                const Variant &valor, const QString &Descricao = QString(), bool ParseTextoXML = true,
                const QString &Atributo = QString());
    void wCampoCNPJCPF(const QString &ID1, const QString &ID2, const QString &CNPJCPF, bool obrigatorio = true,
                       bool PreencheZeros = true);
    void wCampoCNPJ(const QString &ID, const QString &CNPJ, int cPais, bool obrigatorio = true);
    void wCampoCPF(const QString &ID, const QString &CPF, int cPais, bool obrigatorio = true);
    void wAlerta(const QString &ID, const QString &TAG, const QString &Descricao, const QString &Alerta);
    void wTexto(const QString &Texto) { ArquivoFormatoXML += Texto; }
    void gtNivel(const QString &ID);
    void gtCampo(const QString &Tag, const QString &ConteudoProcessado);
    void gtAjustarRegistros(const QString &ID);

    QString TagNivel() const { return FTagNivel; }
    TGeradorOpcoes &Opcoes() { return *FOpcoes; }

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    QString IDNivel;
    QString Prefixo;
    QString IgnorarTagNivel;      // "|item|item|": groups kept out of TagNivel
    QString IgnorarTagIdentacao;  // "|item|item|": groups written one level further out

private:
    QString Identacao() const;
    QString FTagNivel;
    std::unique_ptr<TGeradorOpcoes> FOpcoes;
};

// True when AGrupo begins with (or holds after a "|") one item of a "|item|item|" list.
bool TagNaLista(const QString &ALista, const QString &AGrupo);

// A value as text without the machine's locale: fiscal XML always uses ".".
QString DOZuValorComoTexto(const Variant &AValor);
