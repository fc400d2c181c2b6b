#pragma once
#include <QString>

#include <functional>

#include "Exception.h"
#include "TDOZuCalcDigito.h"
#include "TEnumTraits.h"

// Checks and formats the Brazilian document numbers (CPF, CNPJ, IE, CEP, PIS, GTIN...).
// A caller sets TipoDocto and Documento, calls Validar and reads MsgErro; the free
// functions below wrap it for one-shot use and answer "" for a valid document.

// Ordinals are stored with registration settings: append only.
ZELNAR_ENUM(TDOZuValTipoDocto,
    docCPF, docCNPJ, docUF, docInscEst, docNumCheque, docPIS, docCEP, docCartaoCredito,
    docSuframa, docGTIN, docRenavam, docEmail, docCNH, docPrefixoGTIN, docCAEPF,
    docPlacaMercosul, docCNS);

using TDOZuValidadorMsg = std::function<void(const QString &Mensagem)>;

// Raised by Validar when RaiseExcept is set, carrying MsgErro.
class EDOZuValidadorException : public Exception {
public:
    using Exception::Exception;
};

class TDOZuValidador {
public:
    TDOZuValidador();
    TDOZuValidador(const TDOZuValidador &) = delete;
    TDOZuValidador &operator=(const TDOZuValidador &) = delete;

    QString IgnorarChar() const { return FIgnorarChar; }
    void SetIgnorarChar(const QString &AValue)
    {
        FIgnorarChar = AValue;
        FLimpoValido = false;
    }
    QString Documento() const { return FDocumento; }
    void SetDocumento(const QString &AValue);
    // The UF for docInscEst and docCEP, kept exactly as given.
    QString Complemento() const { return FComplemento; }
    void SetComplemento(const QString &AValue) { FComplemento = AValue; }
    QString DoctoValidado() const { return FDoctoValidado; }
    QString MsgErro() const { return FMsgErro; }
    bool RaiseExcept() const { return FRaiseExcept; }
    void SetRaiseExcept(bool AValue) { FRaiseExcept = AValue; }
    TDOZuValidadorMsg OnMsgErro;
    TDOZuValTipoDocto TipoDocto() const { return FTipoDocto; }
    void SetTipoDocto(TDOZuValTipoDocto AValue)
    {
        FTipoDocto = AValue;
        FLimpoValido = false;
    }
    bool PermiteVazio() const { return FPermiteVazio; }
    void SetPermiteVazio(bool AValue) { FPermiteVazio = AValue; }
    // Left-pads (or cuts) the cleaned text to the type's length before checking.
    bool AjustarTamanho() const { return FAjustarTamanho; }
    void SetAjustarTamanho(bool AValue) { FAjustarTamanho = AValue; }
    TDOZuCalcDigito &Modulo() { return FModulo; }
    bool ExibeDigitoCorreto() const { return FExibeDigitoCorreto; }
    void SetExibeDigitoCorreto(bool AValue) { FExibeDigitoCorreto = AValue; }
    QString DigitoCalculado() const { return FDigitoCalculado.View().toString(); }

    bool Validar();
    QString Formatar();

private:
    QString LimparDocumento() const;
    QString TextoLimpo();
    void AjustarDocto(int ATamanho);
    void AdicionarDigito(const QString &ASufixo);
    int CalcularModulo(const QString &ADocumento);
    void CalcularDoisDigitos(int ATamanhoBase);

    void ValidarCPF();
    void ValidarCNPJ();
    void ValidarUF(const QString &AUF);
    void ValidarCheque();
    void ValidarPIS();
    void ValidarCEP();
    void ValidarCartao();
    void ValidarSuframa();
    void ValidarGTIN();
    void ValidarPrefixoGTIN();
    void ValidarRenavam();
    void ValidarEmail();
    void ValidarCNH();
    void ValidarCAEPF();
    void ValidarPlaca();
    void ValidarCNS();
    void ValidarInscEst();  // per-state tables, in TDOZuValidadorIE.cpp

    QString FIgnorarChar;
    QString FDocumento;
    QString FComplemento;
    QString FDoctoValidado;
    QString FMsgErro;
    bool FRaiseExcept = false;
    TDOZuValTipoDocto FTipoDocto = docCPF;
    bool FPermiteVazio = false;
    bool FAjustarTamanho = false;
    TDOZuCalcDigito FModulo;
    bool FExibeDigitoCorreto = false;
    // Kept inline: a text allocation per validation would cost more than the rule itself.
    struct TDigitoCalculado {
        char16_t Texto[2] = {};
        qsizetype Tamanho = 0;
        void clear() { Tamanho = 0; }
        void Um(int ADigito) { Texto[0] = char16_t(u'0' + ADigito); Tamanho = 1; }
        void Dois(int APrimeiro, int ASegundo)
        {
            Texto[0] = char16_t(u'0' + APrimeiro);
            Texto[1] = char16_t(u'0' + ASegundo);
            Tamanho = 2;
        }
        QStringView View() const { return QStringView(Texto, Tamanho); }
    };
    TDigitoCalculado FDigitoCalculado;
    // The cleaned Documento, until Documento, IgnorarChar or TipoDocto change.
    QString FLimpo;
    bool FLimpoValido = false;
};

QString ValidarDocumento(TDOZuValTipoDocto ATipoDocto, const QString &ADocumento,
                         const QString &AComplemento = QString());
QString ValidarCPF(const QString &ADocumento);
QString ValidarCNPJ(const QString &ADocumento);
QString ValidarIE(const QString &AIE, const QString &AUF);
QString ValidarGTIN(const QString &ADocumento);
QString ValidarPrefixoGTIN(const QString &ADocumento);
QString ValidarCNPJouCPF(const QString &ADocumento);
QString NumerosCNPJouCPFValido(const QString &ADocumento);
QString ValidarListaEmail(const QString &AEmails);
// Módulo 11 with weights from AMultiplicadorInicial to AMultiplicadorFinal, restarting,
// from the rightmost character; letters count their code minus that of '0'.
QString DigitoModulo11(const QString &ADocumento, int AMultiplicadorInicial = 2, int AMultiplicadorFinal = 9);

QString FormatarCPF(const QString &ADocumento);
QString FormatarCNPJ(const QString &ADocumento);
QString FormatarCAEPF(const QString &ADocumento);
QString FormatarCNPJouCPF(const QString &ADocumento);
QString FormatarPlaca(const QString &APlaca);
QString FormatarCheque(const QString &ACheque);
QString FormatarPIS(const QString &APIS);
QString FormatarCEP(const QString &ACEP);
QString FormatarCEP(int ACEP);
QString FormatarSUFRAMA(const QString &ASUFRAMA);
QString FormatarIE(const QString &AIE, const QString &AUF);
