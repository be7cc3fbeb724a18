/*
 * Splits an Ogg file into Theora packets and turns those packets into RGBA pixels. ReadTheora has
 * OggReader collect the headers and the compressed frames, then builds a decoder just to check the
 * headers and read the size and rate. For playback, a TheoraDecoder is built from the same
 * headers, Decode is called for each frame in order, and CopyPixels converts the latest picture.
 */
#include "engine/video/theora_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>

#include "engine/base/error.h"

namespace quorvel {
namespace {

constexpr uint32_t kMaxSide = 4096;
constexpr size_t kHeaderCount = 3;

/// Takes the Theora stream's packets out of an Ogg file.
class OggReader {
public:
  OggReader() { ogg_sync_init(&sync_); }
  OggReader(const OggReader&) = delete;
  ~OggReader() {
    // stream_ starts out zeroed, so clearing it works even when no Theora stream was found.
    ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
  }

  void Read(std::string_view bytes, VideoData& video) {
    char* buffer = ogg_sync_buffer(&sync_, long(bytes.size()));
    if (buffer) ogg_sync_wrote(&sync_, long(bytes.copy(buffer, bytes.size())));

    bool found = false;
    // Skipped bytes end the loop just as the end of the data does. The stream's last page is then
    // not reached, and the check for it below raises the error.
    for (ogg_page page; ogg_sync_pageout(&sync_, &page) == 1;) {
      if (ogg_page_bos(&page)) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        video.hasSound |= body.starts_with("\x01vorbis");
        // The first Theora stream wins. From then on ogg_stream_pagein refuses pages with another
        // serial number, which keeps the sound's pages out.
        if (!found && body.starts_with("\x80theora")) found = ogg_stream_init(&stream_, ogg_page_serialno(&page)) == 0;
      }
      if (found && ogg_stream_pagein(&stream_, &page) == 0) TakePackets(video);
    }
    if (!found) throw Error("not an Ogg Theora file");
    if (!ogg_stream_eos(&stream_) || video.frames.empty()) throw Error("the video is damaged or cut short");
  }

private:
  void TakePackets(VideoData& video) {
    ogg_packet packet;
    while (const int result = ogg_stream_packetout(&stream_, &packet)) {
      if (result < 0) throw Error("a part of the video is missing");
      auto& list = video.headers.size() < kHeaderCount ? video.headers : video.frames;
      // The bytes are copied because the packet points into the stream's own buffer, which later
      // pages reuse. Empty packets are kept as well: they stand for a repeated picture, and
      // dropping one would shift all later frames in time.
      list.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
    }
  }

  ogg_sync_state sync_{};
  ogg_stream_state stream_{};
};

// The packet borrows the string's bytes, so the string must outlive it. The library expects the
// first header to be marked as the beginning of the stream.
ogg_packet PacketOf(const std::string& bytes, bool first = false) {
  // The library only reads the bytes, though its type does not say so.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  return {.packet = data, .bytes = long(bytes.size()), .b_o_s = first, .granulepos = -1};
}

// Adding 128, half of 256, rounds to the nearest: luma 235 without colour gives 298 * 219 = 65262,
// which becomes 255.
uint8_t ToByte(int fixedPoint) { return uint8_t(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

}  // namespace

struct TheoraDecoder::State {
  State() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Also runs when the decoder's constructor throws, as state_ is complete by then. The library's
  // free functions accept the pointers that are still null.
  ~State() {
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;
};

VideoData ReadTheora(std::string_view bytes) {
  VideoData video;
  OggReader().Read(bytes, video);
  // The reader has raised an error unless there are frames, and frames are stored only after all
  // three headers.
  const TheoraDecoder decoder(video.headers);
  const th_info& info = decoder.state_->info;
  video.width = int(info.pic_width);
  video.height = int(info.pic_height);
  video.frameRate = double(info.fps_numerator) / info.fps_denominator;
  return video;
}

TheoraDecoder::TheoraDecoder(const std::vector<std::string>& headers) : state_(std::make_unique<State>()) {
  th_info& info = state_->info;
  for (const std::string& header : headers) {
    ogg_packet packet = PacketOf(header, &header == &headers.front());
    // Zero means a picture packet where a header was due, so it is refused along with the negative
    // error codes.
    if (th_decode_headerin(&info, &state_->comment, &state_->setup, &packet) <= 0)
      throw Error("the video's headers are damaged");
  }
  // The upper limit applies to the coded frame, which can be larger than the picture shown from
  // it.
  if (info.pic_width == 0 || info.pic_height == 0 || info.frame_width > kMaxSide || info.frame_height > kMaxSide) {
    throw Error("the video's size must be from 1 to {} pixels a side", kMaxSide);
  }
  state_->context = th_decode_alloc(&info, state_->setup);
  if (!state_->context) throw Error("the video's format is not supported");
}

TheoraDecoder::~TheoraDecoder() = default;

bool TheoraDecoder::Decode(const std::string& frame) {
  const ogg_packet packet = PacketOf(frame);
  // A repeated picture gives a positive result and counts as success. Frames build on earlier
  // ones, so none may be left out.
  return th_decode_packetin(state_->context, &packet, nullptr) >= 0;
}

void TheoraDecoder::CopyPixels(std::span<uint8_t> pixels) const {
  const th_info& info = state_->info;
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state_->context, planes);
  // A span that does not hold exactly four bytes for each pixel of the picture is left untouched.
  if (!planes[0].data || pixels.size() != size_t{info.pic_width} * info.pic_height * 4) return;

  // Colour planes may have half the resolution, in which case the shift is 1: the pixel at (5, 3)
  // in a 4:2:0 video takes its colour from (2, 1).
  const int shiftX = planes[1].width < planes[0].width;
  const int shiftY = planes[1].height < planes[0].height;
  uint8_t* pixel = pixels.data();
  for (int y = info.pic_y; y < int(info.pic_y + info.pic_height); ++y) {
    const uint8_t* lumaRow = planes[0].data + y * planes[0].stride;
    const uint8_t* blueRow = planes[1].data + (y >> shiftY) * planes[1].stride;
    const uint8_t* redRow = planes[2].data + (y >> shiftY) * planes[2].stride;
    for (int x = info.pic_x; x < int(info.pic_x + info.pic_width); ++x) {
      // The conversion of Rec. 601, in 256ths.
      const int luma = 298 * (lumaRow[x] - 16);
      const int blue = blueRow[x >> shiftX] - 128;
      const int red = redRow[x >> shiftX] - 128;
      *pixel++ = ToByte(luma + 409 * red);
      *pixel++ = ToByte(luma - 100 * blue - 208 * red);
      *pixel++ = ToByte(luma + 516 * blue);
      *pixel++ = 255;
    }
  }
}

}  // namespace quorvel
