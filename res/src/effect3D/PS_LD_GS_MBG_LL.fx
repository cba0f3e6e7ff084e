// A gold outline (equipment quality) around the image's opaque part. "time" is the
// shared pulse (0 to 1) or 0.5 at rest: the ring is brightest at 1.
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

const vec3 kRing = vec3(1.0, 0.8, 0.2);

// One screen pixel in image coordinates.
vec2 pixel() {
#ifdef GL_OES_standard_derivatives
    return vec2(length(vec2(dFdx(v_texCoord.x), dFdy(v_texCoord.x))),
                length(vec2(dFdx(v_texCoord.y), dFdy(v_texCoord.y))));
#else
    return vec2(1.0 / 256.0);
#endif
}

// The most opaque of eight samples at distance d around the point.
float around(vec2 d) {
    float a = texture2D(u_texture, v_texCoord + vec2(d.x, 0.0)).a;
    a = max(a, texture2D(u_texture, v_texCoord - vec2(d.x, 0.0)).a);
    a = max(a, texture2D(u_texture, v_texCoord + vec2(0.0, d.y)).a);
    a = max(a, texture2D(u_texture, v_texCoord - vec2(0.0, d.y)).a);
    a = max(a, texture2D(u_texture, v_texCoord + d * 0.7071).a);
    a = max(a, texture2D(u_texture, v_texCoord - d * 0.7071).a);
    a = max(a, texture2D(u_texture, v_texCoord + vec2(d.x, -d.y) * 0.7071).a);
    return max(a, texture2D(u_texture, v_texCoord + vec2(-d.x, d.y) * 0.7071).a);
}

// The image over a ring of colour: straight alpha, as the renderer blends it.
vec4 over(vec4 c, vec3 ring, float ringAlpha) {
    float a = c.a + ringAlpha * (1.0 - c.a);
    vec3 rgb = (c.rgb * c.a + ring * ringAlpha * (1.0 - c.a)) / max(a, 0.0001);
    return vec4(rgb, a);
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float ring = clamp(around(pixel() * 2.0) - c.a, 0.0, 1.0) * v_color.a;
    float glow = 0.55 + 0.45 * clamp(time, 0.0, 1.0);
    gl_FragColor = over(c, kRing * glow, ring);
}
